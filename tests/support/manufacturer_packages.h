// The host's two manufacturer packages, for the length of a test.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "frame/deployment.h"
#include "support/files.h"

namespace vantrel::test {

// What "ManufInfos.opk" holds about an invented manufacturer for one language. What is left out is not
// written.
struct ManufacturerInfo {
    std::wstring language = L"Default";  // or a LANGID in decimal
    std::string displayName = {};        // UTF-8
    long dataType = 0;                   // tagPlugInDataType bits
    int logoSize = 0;                    // in pixels, each way
    COLORREF logoColour = RGB(0, 0, 255);
    std::string startPage = {};
};

// Points the host's folder "ManufInfos" to a scratch folder, which has neither package at first.
//
//     const ManufacturerPackages packages;
//     packages.Describe(L"LUMORA", {.displayName = "Lumora", .dataType = PDT_LAMPPLUGIN, .logoSize = 16});
//     packages.ListAsValid({L"LUMORA"});
class ManufacturerPackages {
public:
    ManufacturerPackages();
    ~ManufacturerPackages();

    std::wstring InfosPath() const { return folder_ / L"ManufInfos.opk"; }
    std::wstring ListPath() const { return folder_ / L"Manufs.opk"; }

    // Both add to "ManufInfos.opk". A stream is written once; its path is like L"LUMORA/Logo/16.gif".
    void Describe(const std::wstring& manufacturer, const ManufacturerInfo& info) const;
    void AddStream(const std::wstring& path, std::string_view bytes) const;

    // Writes "Manufs.opk" anew; plain for an empty pass phrase. The library keeps the first list that it
    // reads for as long as it is loaded.
    void ListAsValid(const std::vector<std::wstring>& manufacturers,
                     std::wstring_view passPhrase = deployment::kPackagePassPhrase) const;

private:
    ScratchFolder folder_;
};

}  // namespace vantrel::test
