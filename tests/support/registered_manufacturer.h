// Plug-in registrations for the length of a test.
#pragma once

#include <string>
#include <string_view>

#include "com/ptr.h"
#include "idl/vantrel.h"
#include "support/files.h"

namespace vantrel::test {

// A plug-in's key belongs to the test: it is deleted with its class, both at the start and at the end.
class ScopedPlugIn {
public:
    explicit ScopedPlugIn(std::wstring_view manufacturer, tagPlugInDataType dataType = PDT_LUMINAIREPLUGIN);
    ScopedPlugIn(const ScopedPlugIn&) = delete;
    ScopedPlugIn& operator=(const ScopedPlugIn&) = delete;
    ~ScopedPlugIn() { Delete(); }

    const std::wstring& Name() const noexcept { return name_; }

    // Paths below HKEY_CLASSES_ROOT.
    const std::wstring& Key() const noexcept { return key_; }
    std::wstring ClassKey() const;

    // A new PlugInRegistrator for this kind of plug-in, with a time stamp and nothing else.
    ComPtr<IPlugInRegistrator2> NewRegistrator() const;

private:
    void Delete() const;

    std::wstring name_;
    tagPlugInDataType dataType_;
    std::wstring key_;
};

// An invented manufacturer with an HTML plug-in. Its folders exist and are empty; its database is the test's
// to make:
//
//     const RegisteredManufacturer maker(L"Lumora");
//     const Catalogue catalogue(kind, maker.DatabasePath());
class RegisteredManufacturer : public ScopedPlugIn {
public:
    explicit RegisteredManufacturer(std::wstring_view name, tagPlugInDataType dataType = PDT_LUMINAIREPLUGIN);

    // Gives the country a database and folders of its own.
    void AddCountry(long country) const;

    // Those of a country that was added, or the default ones. None ends in a backslash.
    std::wstring DatabasePath(long country = 0) const { return Path(country, L"catalogue.mdb"); }
    std::wstring LvkFolder(long country = 0) const { return Path(country, L"lvk"); }
    std::wstring PictureFolder(long country = 0) const { return Path(country, L"pictures"); }
    std::wstring MacroFolder(long country = 0) const { return Path(country, L"macros"); }

    // The file itself is not made.
    std::wstring StartPage() const { return folder_ / L"start.htm"; }

private:
    std::wstring Path(long country, std::wstring_view name) const;

    ScratchFolder folder_;
};

}  // namespace vantrel::test
