#include "support/registered_manufacturer.h"

#include <filesystem>

#include "com/text.h"
#include "support/objects.h"
#include "support/scoped_registry.h"

namespace vantrel::test {

ScopedPlugIn::ScopedPlugIn(std::wstring_view manufacturer, tagPlugInDataType dataType)
    : name_(manufacturer),
      dataType_(dataType),
      key_((dataType == PDT_LAMPPLUGIN ? L"Orrelo.LampPlugIn:" : L"Orrelo20.PlugIn:") + name_) {
    Delete();
}

std::wstring ScopedPlugIn::ClassKey() const {
    return L"CLSID\\" + RegistryText(HKEY_CLASSES_ROOT, key_ + L"\\CLSID");
}

ComPtr<IPlugInRegistrator2> ScopedPlugIn::NewRegistrator() const {
    auto registrator = Create<IPlugInRegistrator2>(CLSID_PlugInRegistrator);
    Require(registrator->put_PlugInDataType(dataType_));
    Require(registrator->put_TimeStamp(0x20240131));
    return registrator;
}

void ScopedPlugIn::Delete() const {
    // The test may have put any text in place of the class id.
    if (com::EqualsIgnoreCase(RegistryText(HKEY_CLASSES_ROOT, ClassKey() + L"\\ProgID"), key_))
        RegDeleteTreeW(HKEY_CLASSES_ROOT, ClassKey().c_str());
    RegDeleteTreeW(HKEY_CLASSES_ROOT, key_.c_str());
}

RegisteredManufacturer::RegisteredManufacturer(std::wstring_view name, tagPlugInDataType dataType)
    : ScopedPlugIn(name, dataType) {
    AddCountry(0);
}

void RegisteredManufacturer::AddCountry(long country) const {
    for (const std::wstring& folder : {LvkFolder(country), PictureFolder(country), MacroFolder(country)})
        std::filesystem::create_directories(folder);

    const auto registrator = NewRegistrator();
    Require(registrator->put_DefaultHTML(B(StartPage())));
    Require(registrator->put_DBName(country, B(DatabasePath(country))));
    Require(registrator->put_LVKPath(country, B(LvkFolder(country))));
    Require(registrator->put_PicturePath(country, B(PictureFolder(country))));
    Require(registrator->put_MacroPath(country, B(MacroFolder(country))));
    Require(registrator->RegisterHTMLPlugIn(B(Name())));
}

std::wstring RegisteredManufacturer::Path(long country, std::wstring_view name) const {
    return folder_ / (std::to_wstring(country) + L'\\').append(name);
}

}  // namespace vantrel::test
