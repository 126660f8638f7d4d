// A product browser made of Vantrel's four visible controls.
//
//     browser MANUFACTURER [ARTICLE_NO [FILE.png]]
//
// It opens the catalogue of a registered manufacturer at the given article. With a file name, it saves a
// picture of its window and ends.

#include <cstdio>

#include "com/scope_exit.h"
#include "examples/browser/browser_window.h"
#include "examples/browser/snapshot.h"

namespace {

HRESULT Run(const wchar_t* manufacturer, const wchar_t* articleNo, const wchar_t* picture) {
    // Drag and drop needs OLE, not just COM.
    RETURN_IF_FAILED(OleInitialize(nullptr));
    const com::ScopeExit uninitialize([] { OleUninitialize(); });

    const browser::Catalogue catalogue(manufacturer);
    browser::BrowserWindow window(catalogue);
    if (articleNo) window.Choose(articleNo);
    if (picture) {
        browser::SaveSnapshot(window.Get(), picture);
        return S_OK;
    }
    for (MSG message; GetMessageW(&message, nullptr, 0, 0) > 0;) {
        TranslateMessage(&message);
        DispatchMessageW(&message);
    }
    return S_OK;
}

}  // namespace

int wmain(int argc, wchar_t** argv) {
    if (argc < 2 || argc > 4) {
        std::fputs("usage: browser MANUFACTURER [ARTICLE_NO [FILE.png]]\n", stderr);
        return 2;
    }
    const auto argument = [&](int index) { return index < argc ? argv[index] : nullptr; };
    const HRESULT result = com::Guard([&] { return Run(argument(1), argument(2), argument(3)); });
    if (FAILED(result)) std::fprintf(stderr, "browser: failed with 0x%08lX\n", result);
    return FAILED(result) ? 1 : 0;
}
