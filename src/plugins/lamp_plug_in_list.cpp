/*
 * Walks the manufacturers' storages in the constructor and keeps an entry for each one whose
 * configuration offers a lamp plug-in, with the logos together in one image list. Storages that
 * cannot be opened are passed over. Entries point back to the selector without a reference, so the
 * destructor has to cut those pointers.
 */
#include "plugins/lamp_plug_in_list.h"

#include <algorithm>

#include "com/collection.h"
#include "com/text.h"
#include "registration/manufacturer_info.h"
#include "registration/manufacturer_packages.h"
#include "registration/plug_in_registrator_base.h"
#include "storage/package.h"

namespace vantrel {
namespace {

constexpr bool kReadOnly = true;
constexpr int kLogosPerBlock = 8;
constexpr COLORREF kTransparent = RGB(255, 0, 255);

bool IsInstalled(const std::wstring& manufacturer) {
    CPlugInRegistratorBase registration;
    return SUCCEEDED(registration.LoadLampPlugInRegistrationData(manufacturer)) &&
           registration.PlugInType != LAMP_PLUGINTYPE_NOTINSTALLED;
}

}  // namespace

LampPlugInList::LampPlugInList(ILampPlugInSelector& owner, LANGID language)
    : collection_(com::MakeCollection(entries_)),
      logos_(ImageList_Create(kLogoSize, kLogoSize, ILC_COLOR24 | ILC_MASK, kLogosPerBlock, kLogosPerBlock)) {
    CManufInfoEnumHelper manufacturers;
    for (std::wstring name; manufacturers.Root() && manufacturers.Next(name);) {
        ComPtr<IStorage> storage;
        if (FAILED(OpenSubStorage(name, manufacturers.Root(), storage, kReadOnly))) continue;
        const SettingsMap config = GetManufacturerConfig(storage.Get(), language);
        // The value is a set of bits, so a manufacturer that offers other data as well still
        // passes; one without the setting counts as 0 and is left out.
        if (!(GetConfigLong(config, L"PlugInDataType").value_or(0) & PDT_LAMPPLUGIN)) continue;

        entries_->push_back(com::Make<CLampPlugInInfo>(
            owner, CLampPlugInInfo::Description{name, LookupStringMap(config, L"DisplayName"),
                                                IsInstalled(name), AddLogo(storage.Get())}));
    }
}

LampPlugInList::~LampPlugInList() {
    // A script may still hold entries; once disowned, their ShowLampPlugIn answers E_FAIL instead
    // of calling a selector that is gone.
    for (const auto& entry : *entries_) entry->Disown();
}

bool LampPlugInList::Contains(std::wstring_view manufacturer) const noexcept {
    return std::ranges::any_of(
        *entries_, [&](const auto& entry) { return com::EqualsIgnoreCase(entry->Name(), manufacturer); });
}

long LampPlugInList::AddLogo(IStorage* manufacturer) {
    ComPtr<IPicture> logo;
    OLE_HANDLE bitmap = 0;
    if (FAILED(LoadManufacturerLogoBitmap(manufacturer, logo)) || FAILED(logo->get_Handle(&bitmap)))
        return -1;
    // The image list copies the bitmap, so the picture may be released on return. A failure gives
    // -1 here too.
    return ImageList_AddMasked(logos_.Get(), reinterpret_cast<HBITMAP>(bitmap), kTransparent);
}

}  // namespace vantrel
