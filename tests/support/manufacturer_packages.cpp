#include "support/manufacturer_packages.h"

#include "frame/host_settings.h"
#include "storage/package.h"
#include "storage/package_archive.h"
#include "storage/storage_modes.h"
#include "support/objects.h"
#include "support/sample_product.h"

namespace vantrel::test {

ManufacturerPackages::ManufacturerPackages() {
    Require(OpenHostSettingsKey(L"Directories").WriteString(L"ManufInfos", folder_.Path()));
}

ManufacturerPackages::~ManufacturerPackages() {
    RegDeleteValueW(OpenHostSettingsKey(L"Directories").Get(), L"ManufInfos");
}

void ManufacturerPackages::Describe(const std::wstring& manufacturer, const ManufacturerInfo& info) const {
    const std::wstring storage = manufacturer + L'/' + info.language + L'/';
    std::string settings;
    if (!info.displayName.empty()) settings += fmt::format("DisplayName={}\r\n", info.displayName);
    if (info.dataType != 0) settings += fmt::format("PlugInDataType={}\r\n", info.dataType);

    if (!settings.empty()) AddStream(storage + L"Config.txt", "\xEF\xBB\xBF" + settings);
    if (info.logoSize != 0)
        AddStream(storage + L"Logo/16.bmp", SolidBitmap(info.logoSize, info.logoSize, info.logoColour));
    if (!info.startPage.empty()) AddStream(storage + L"default.htm", info.startPage);
}

void ManufacturerPackages::AddStream(const std::wstring& path, std::string_view bytes) const {
    CPackageArchive archive(ArchiveStore);
    archive.Open(InfosPath(), {}, path);
    archive.WriteBytes(bytes.data(), bytes.size());
}

void ManufacturerPackages::ListAsValid(const std::vector<std::wstring>& manufacturers,
                                       std::wstring_view passPhrase) const {
    ComPtr<IStorage> root;
    Require(CreatePackageStorage(ListPath(), passPhrase, root));
    for (const std::wstring& name : manufacturers) {
        ComPtr<IStorage> storage;
        Require(root->CreateStorage(name.c_str(), kCreateMode, 0, 0, &storage));
    }
}

}  // namespace vantrel::test
