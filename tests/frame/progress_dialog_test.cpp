/*
 * Drives the progress dialog from before its start to a cancel, which is posted to its window as a
 * user's click would be.
 */
#include "frame/progress_dialog.h"

#include "support/assertions.h"
#include "support/waiting.h"

namespace vantrel::test {
namespace {

TEST(ProgressDialog, GoesOnUntilTheUserCancels) {
    ProgressDialog progress;
    EXPECT_FALSE(progress.UpdateProgress(0, 10));

    ASSERT_OK(progress.StartProgressDialog(L"Progress under test", nullptr, L"First line", nullptr, 0));
    EXPECT_TRUE(progress.UpdateProgress(1, 10));

    HWND window = nullptr;
    // The window may appear some time after the start, so it is polled for by its title.
    ASSERT_TRUE(
        WaitUntil([&] { return (window = FindWindowW(nullptr, L"Progress under test")) != nullptr; }));
    PostMessageW(window, WM_COMMAND, IDCANCEL, 0);
    // The posted cancel takes effect later, hence the repeated updates.
    EXPECT_TRUE(WaitUntil([&] { return !progress.UpdateProgress(2, 10); }));
    EXPECT_FALSE(progress.IsShown());
    EXPECT_TRUE(WaitUntil([&] { return !IsWindow(window); }));
}

}  // namespace
}  // namespace vantrel::test
