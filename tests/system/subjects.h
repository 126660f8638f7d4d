// The objects whose members are tried, and the surroundings in which these have work to do.
#pragma once

#include <span>
#include <string>

#include "idl/vantrel.h"
#include "support/catalogue.h"
#include "support/control_host.h"
#include "support/manufacturer_packages.h"
#include "support/registered_manufacturer.h"
#include "support/running_host.h"
#include "system/interface_members.h"

namespace vantrel::test {

// A manufacturer with one article, a lamp plug-in that is listed, and a running host.
class Surroundings {
public:
    Surroundings();

    // An argument that lets a call get past this parameter, to the one that is being tried.
    com::Variant Plausible(const Parameter& parameter);

    const std::wstring& Manufacturer() const noexcept { return maker_.Name(); }

    // The open catalogue. A query has rows only while this lives.
    ComPtr<IDatabase> Database();

    // Gives a control a window.
    void Show(IUnknown* control) { site_ = window_.Add(control, {0, 0, 120, 90}); }

    // Releases those two, and undoes what calls have done to the manufacturer's registration and catalogue.
    void Restore();

private:
    RegisteredManufacturer maker_{L"Corvella"};
    Catalogue catalogue_{Catalogue::Kind::kRelational, maker_.DatabasePath()};
    std::string catalogueBytes_;
    ManufacturerPackages packages_;
    RunningHost host_{{L"--service"}};
    ControlHost window_;
    HWND site_ = nullptr;
    ComPtr<IDatabase> database_;
};

struct Subject {
    const char* name;
    ComPtr<IDispatch> (*make)(Surroundings&);
};

// Every class as it is created and as it is in use, and the objects that these hand out.
std::span<const Subject> AllSubjects();

}  // namespace vantrel::test
