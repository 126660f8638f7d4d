/*
 * Checks which resource module is chosen for a library and language, that the modules hold usable
 * resources, and what happens when none is found. The chosen instance is state shared by the
 * process, so the last test depends on nothing having replaced it earlier.
 */
#include "frame/resource_module.h"

#include <commctrl.h>

#include "com/handle.h"
#include "com/module.h"
#include "frame/resource_ids.h"
#include "support/assertions.h"
#include "support/files.h"
#include "support/message_boxes.h"

namespace vantrel::test {
namespace {

TEST(ResourceModule, FallsBackToEnglishThenGermanThenAny) {
    const ScratchFolder folder;
    const std::wstring library = folder.Write(L"Long Library Name.dll", "");
    const auto find = [&] { return FindResourceModulePath(library, 2068); };

    // A folder with a fitting name does not count as a module.
    CreateDirectoryW((folder / L"Long Library Name_aa.nls").c_str(), nullptr);
    EXPECT_EQ(find(), L"");
    // The files are added from the least to the most wanted. With 2068 asked for, fr is taken
    // while it is alone, then gives way to de, en-gb and at last nn-no, the language itself.
    for (const std::wstring code : {L"fr", L"de", L"en-gb", L"nn-no"}) {
        const std::wstring better = folder.Write(L"Long Library Name_" + code + L".nls", "");
        EXPECT_EQ(find(), better);
    }

    wchar_t shortPath[MAX_PATH];
    ASSERT_TRUE(GetShortPathNameW(library.c_str(), shortPath, MAX_PATH));
    // A short path must lead to the same module, although the modules are named after the long
    // file name.
    EXPECT_EQ(FindResourceModulePath(shortPath, 2068), find());
    // A path that already names an .nls file comes back unchanged, whatever its case and without
    // the file existing.
    EXPECT_EQ(FindResourceModulePath(L"C:\\own.NLS", 2068), L"C:\\own.NLS");
}

TEST(ResourceModule, BothLanguagesHoldTheirTextsTheDialogAndAnimationsThatPlay) {
    const com::Library vantrel(LoadLibraryW(BinaryPath(L"KVXVantrel.dll").c_str()));
    InitCommonControls();
    for (const auto& [language, text] :
         {std::pair{1031, L"Artikel werden kopiert"}, {1036, L"Copying articles"}}) {
        // 1036, French, gets the English texts.
        const HINSTANCE module = LoadResourceModule(vantrel.Get(), language);
        EXPECT_EQ(LoadResourceString(module, IDS_COPYING_ARTICLES), text);

        const com::Unique<HWND, DestroyWindow> dialog(
            CreateDialogW(module, MAKEINTRESOURCEW(IDD_LAMP_PLUGIN), nullptr, nullptr));
        EXPECT_TRUE(GetDlgItem(dialog.Get(), IDC_PAGE_AREA));
        // The player is a child of the dialog and is destroyed with it at the end of each round.
        const HWND player = Animate_Create(dialog.Get(), 1, WS_CHILD, nullptr);
        EXPECT_TRUE(Animate_OpenEx(player, module, MAKEINTRESOURCEW(IDA_DOWNLOADING)));
        EXPECT_TRUE(Animate_OpenEx(player, module, MAKEINTRESOURCEW(IDA_COPYING_ARTICLES)));
    }
}

TEST(ResourceModule, AMissingModuleIsReportedAndLeavesNoResources) {
    EXPECT_EQ(ResourceInstance(), com::ThisModule());
    EXPECT_EQ(CaptureMessageBox([] { EXPECT_EQ(EnsureResourceModule(1031), nullptr); }),
              L"Error: Unable to find Resource DLL\n\nfor Module\n" + com::ModulePath() +
                  L"\n\nPlease reinstall Orrelo");
    // The failed attempt replaces the instance with null and does not leave the former module in
    // place.
    EXPECT_EQ(ResourceInstance(), nullptr);
}

}  // namespace
}  // namespace vantrel::test
