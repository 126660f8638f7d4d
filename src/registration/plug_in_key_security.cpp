#include "registration/plug_in_key_security.h"

#include <aclapi.h>

namespace vantrel {

PlugInKeySecurity::PlugInKeySecurity() noexcept {
    SID everyone{SID_REVISION, 1, {SECURITY_WORLD_SID_AUTHORITY}, {SECURITY_WORLD_RID}};
    EXPLICIT_ACCESS_W entry{KEY_ALL_ACCESS, GRANT_ACCESS, SUB_CONTAINERS_AND_OBJECTS_INHERIT, {}};
    BuildTrusteeWithSidW(&entry.Trustee, &everyone);
    entry.Trustee.TrusteeType = TRUSTEE_IS_WELL_KNOWN_GROUP;

    PACL accessList = nullptr;
    if (SetEntriesInAclW(1, &entry, nullptr, &accessList) == ERROR_SUCCESS) accessList_.Reset(accessList);
}

HRESULT PlugInKeySecurity::CreateKey(com::RegistryKey& key, HKEY parent, const std::wstring& name,
                                     REGSAM access) const noexcept {
    SECURITY_DESCRIPTOR descriptor;
    if (!accessList_ || !InitializeSecurityDescriptor(&descriptor, SECURITY_DESCRIPTOR_REVISION) ||
        !SetSecurityDescriptorDacl(&descriptor, TRUE, accessList_.Get(), FALSE)) {
        return key.Create(parent, name);
    }
    SECURITY_ATTRIBUTES attributes{sizeof attributes, &descriptor, FALSE};
    return key.Create(parent, name, access, &attributes);
}

}  // namespace vantrel
