// Makes an empty catalogue under the default password.

#include <cstdio>
#include <exception>
#include <map>
#include <string_view>

#include "frame/deployment.h"
#include "standins/catalogue/catalogue.h"

int wmain(int argc, wchar_t** argv) {
    const std::map<std::wstring_view, catalogue::Kind> kinds = {
        {L"relational", catalogue::Kind::kRelational},
        {L"image", catalogue::Kind::kImage},
        {L"lamps", catalogue::Kind::kLamps},
    };
    // The count is tested first, so argv[1] is read only when it is there. kBare has no name in
    // the map, so asking for "bare" prints the usage as well.
    if (argc != 3 || !kinds.contains(argv[1])) {
        std::fputs("usage: new-catalogue relational|image|lamps FILE\n", stderr);
        // The exit code tells a wrong call, 2, from a catalogue that could not be made, 1.
        return 2;
    }
    try {
        catalogue::Create(kinds.at(argv[1]), argv[2], vantrel::deployment::kCataloguePassword);
        return 0;
    } catch (const std::exception& failure) {
        std::fprintf(stderr, "new-catalogue: %s\n", failure.what());
        return 1;
    }
}
