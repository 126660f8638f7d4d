#include "registration/manufacturer_packages.h"

#include <filesystem>
#include <mutex>
#include <set>

#include "com/module.h"
#include "com/result.h"
#include "frame/deployment.h"
#include "registration/host_directory.h"
#include "registration/manufacturer_name.h"
#include "storage/package.h"
#include "storage/storage_enum_helper.h"

namespace vantrel {
namespace {

constexpr bool kReadOnly = true;

std::wstring PackagePath(std::wstring_view name) {
    const std::filesystem::path host = com::ModulePath(nullptr);
    std::wstring folder = GetHostDirectory(L"ManufInfos", host.parent_path());
    if (!folder.ends_with(L'\\')) folder += L'\\';
    return folder.append(name);
}

HRESULT OpenManufInfosPackage(ComPtr<IStorage>& root) {
    return OpenPackageStorage(GetManufInfosPackagePath(), {}, root, kReadOnly);
}

std::wstring ReadValidManufs() {
    ComPtr<IStorage> root;
    if (FAILED(OpenManufsPackage(deployment::kPackagePassPhrase, root))) return {};

    // Sorted as they are stored, not as they are handed out.
    std::set<std::wstring> names;
    CStorageEnumHelper elements(root.Get());
    DWORD type = 0;
    for (std::wstring name; elements.Next(name, type);) names.insert(name);

    std::wstring list;
    for (const std::wstring& name : names) list += ToUpperAscii(name) + L'\n';
    return list;
}

}  // namespace

std::wstring GetManufInfosPackagePath() {
    return PackagePath(L"ManufInfos.opk");
}

std::wstring GetManufsPackagePath() {
    return PackagePath(L"Manufs.opk");
}

HRESULT OpenManufsPackage(std::wstring_view passPhrase, ComPtr<IStorage>& root) {
    return OpenPackageStorage(GetManufsPackagePath(), passPhrase, root, kReadOnly);
}

std::wstring LoadValidManufs() {
    static std::mutex mutex;
    static std::wstring list;
    const std::scoped_lock lock(mutex);
    if (list.empty()) list = ReadValidManufs();
    return list;
}

HRESULT OpenManufacturerStorage(const std::wstring& name, ComPtr<IStorage>& root,
                                ComPtr<IStorage>& manufacturer) {
    RETURN_IF_FAILED(OpenManufInfosPackage(root));
    if (FAILED(OpenSubStorage(name, root.Get(), manufacturer, kReadOnly)))
        return com::FromWin32(ERROR_NOT_AUTHENTICATED);
    return S_OK;
}

CManufInfoEnumHelper::CManufInfoEnumHelper() : remaining_(LoadValidManufs()) {
    OpenManufInfosPackage(root_);  // the caller sees a failure in Root
}

bool CManufInfoEnumHelper::Next(std::wstring& name) {
    name.clear();
    const size_t end = remaining_.find(L'\n');
    if (end == remaining_.npos) return false;
    name = remaining_.substr(0, end);
    remaining_.erase(0, end + 1);
    return true;
}

}  // namespace vantrel
