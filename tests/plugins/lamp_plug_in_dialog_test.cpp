/*
 * Drives the selector's dialog from opening to closing, with a LampPagePlugIn as the page inside
 * it. ShowAndRun opens it with its own message loop and has the given steps run during that loop,
 * while ShowWithoutLoop has the page claim a message queue of its own, so that the call returns
 * with the dialog still open. What the page was told, in plugIn_.calls, and what the selector
 * announced, in events_, are then compared with the expected sequences. Tests change the page's
 * settings before the show that should see them.
 */
#include <thread>

#include "com/control/window.h"
#include "frame/deployment.h"
#include "frame/resource_ids.h"
#include "plugins/selector_test.h"
#include "support/control_host.h"

namespace vantrel::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class LampPlugInDialog : public SelectorTest {
protected:
    HRESULT Show(HWND owner = nullptr, long fromTree = 0) {
        return selector_->ShowLampPlugIn(B(plugIn_.Name()), reinterpret_cast<INT_PTR>(owner), fromTree);
    }

    HRESULT ShowAndRun(std::vector<Step> steps, HWND owner = nullptr) {
        return DuringLoop([&] { return Show(owner); }, std::move(steps));
    }

    HRESULT ShowWithoutLoop(HWND owner = nullptr) {
        // The setting stays on, so a later Show in the same test returns without a loop too.
        plugIn_.ownMessageQueue = true;
        return Show(owner);
    }

    HWND Dialog() const { return GetParent(plugIn_.window); }
    HWND Control(int id) const { return GetDlgItem(plugIn_.window, id); }

    // Posted, not sent: the key has to come out of the message loop, where the page is offered it
    // before the focused window.
    static void Press(WPARAM key) { PostMessageW(GetFocus(), WM_KEYDOWN, key, 1); }

    std::pair<LONG, LONG> SavedSize() const {
        com::RegistryKey key;
        key.Open(plugInSettings_.Get(), L"LUMORA\\LampPlugIn");
        return {key.ReadDword(L"Width").value_or(0), key.ReadDword(L"Height").value_or(0)};
    }

    // Posted, so the closing starts from the loop after the step has returned. The dialog is
    // looked up when the step runs.
    const Step closeBox_ = [this] { PostMessageW(Dialog(), WM_SYSCOMMAND, SC_CLOSE, 0); };
};

TEST_F(LampPlugInDialog, ALampGoesFromThePageToTheTargetAndIntoALightEmittingObject) {
    const auto host = com::Make<HostObject>();
    // The page's site is to report the low word only: 0x10000 + 1031 gives Site(1031).
    ASSERT_OK(selector_->Init(host.Get(), 0x10000 + 1031));

    EXPECT_OK(ShowAndRun({
        [&] {
            EXPECT_EQ(TextOf(Control(IDC_TARGET)), L"No luminaire");
            LampSelectionData criteria;
            criteria.socketType = L"G13";
            EXPECT_OK(SetTarget(host.Get(), 3, criteria));
            EXPECT_EQ(TextOf(Control(IDC_TARGET)), L"Socket G13");
            SetDlgItemInt(plugIn_.window, IDC_FLUX, 3350, FALSE);
        },
        [&] { PostMessageW(Control(IDC_ADD), BM_CLICK, 0, 0); },
    }));

    EXPECT_THAT(plugIn_.calls, ElementsAre("SetObjects", "Site(1031)", "Activate", "Show", "Target(1, 3)",
                                           "Deactivate", "Released"));
    EXPECT_THAT(events_->Take(), ElementsAre(kLampsChanged, kLampsSelected, kWindowClosed));
    ASSERT_EQ(host->offers.size(), 1u);
    const auto lamps = Items<ILampDataModelDb>(std::exchange(host->offers, {})[0]);
    ASSERT_EQ(lamps.size(), 1u);
    EXPECT_EQ(Get(lamps[0], &ILampDataModelDb::get_LampDataNumber2), 4);

    const auto light = Create<ILightEmittingObjModel>(deployment::kLightEmittingObjClass);
    ASSERT_OK(selector_->UpdateLightEmittingObj(light.Get(), FALSE));
    EXPECT_EQ(Get(Get(light, &ILightEmittingObjModel::GetLampData, 0), &ILampDataModel::get_Flux), 3350);
}

TEST_F(LampPlugInDialog, FitsRoundThePageInTheMiddleOfTheScreenAndSavesItsSize) {
    const ControlHost owner;
    ASSERT_OK(ShowWithoutLoop(owner.Window()));
    const HWND dialog = Dialog();
    EXPECT_EQ(TextOf(dialog), L"Lumora lamps");
    EXPECT_EQ(GetWindow(dialog, GW_OWNER), owner.Window());
    EXPECT_EQ(GetPropW(dialog, L"Orrelo LampPlugIn Dialog"), selector_.Get());
    EXPECT_EQ(GetDlgItem(dialog, IDC_PAGE_AREA), nullptr);
    EXPECT_TRUE(IsWindowVisible(plugIn_.window));

    // The language modules leave four dialog units round the placeholder.
    RECT gap{0, 0, 4, 4};
    // MapDialogRect turns dialog units into pixels with separate scales across and down, so right
    // holds the side gap and bottom the upper and lower one.
    MapDialogRect(dialog, &gap);
    RECT page = AreaOf(plugIn_.window);
    MapWindowPoints(HWND_DESKTOP, dialog, reinterpret_cast<POINT*>(&page), 2);
    RECT client;
    GetClientRect(dialog, &client);
    EXPECT_THAT(com::SizeOf(page), testing::FieldsAre(LampPagePlugIn::kSize.cx, LampPagePlugIn::kSize.cy));
    EXPECT_EQ(page.left, gap.right);
    EXPECT_EQ(page.top, gap.bottom);
    EXPECT_NEAR(client.right - page.right, gap.right, 1);
    EXPECT_NEAR(client.bottom - page.bottom, gap.bottom, 1);

    const RECT outer = AreaOf(dialog);
    const SIZE size = com::SizeOf(outer);
    EXPECT_EQ(outer.left, (GetSystemMetrics(SM_CXSCREEN) - size.cx) / 2);
    EXPECT_EQ(outer.top, (GetSystemMetrics(SM_CYSCREEN) - size.cy) / 2);
    EXPECT_EQ(SavedSize(), std::pair(size.cx, size.cy));
    MoveWindow(dialog, 0, 0, 500, 410, TRUE);
    EXPECT_EQ(SavedSize(), std::pair(500L, 410L));

    // The next dialog starts with the saved size, until its page has been measured.
    ASSERT_OK(selector_->CloseWindow());
    SIZE start{};
    plugIn_.onCall = [&](std::string_view call) {
        // At this moment the new page has no window yet, so Dialog() cannot lead to its dialog. It
        // is found by the title that it bears before the page's own title replaces it.
        if (call.starts_with("Site")) start = com::SizeOf(AreaOf(FindWindowW(nullptr, L"Lamp selection")));
        return S_OK;
    };
    ASSERT_OK(ShowWithoutLoop());
    EXPECT_THAT(start, testing::FieldsAre(500, 410));
}

TEST_F(LampPlugInDialog, StaysHiddenBehindAPageWithAWindowOfItsOwn) {
    plugIn_.ownWindow = true;
    ASSERT_OK(ShowWithoutLoop());
    EXPECT_THAT(plugIn_.calls, ElementsAre("SetObjects", "Site(2057)", "Activate", "Show"));
    EXPECT_TRUE(IsWindow(Dialog()) && !IsWindowVisible(Dialog()));
}

TEST_F(LampPlugInDialog, TellsEachKindOfPageOfItsTargetInItsOwnWay) {
    const auto target = com::Make<HostObject>();
    // Indexed by the notifier version: no calls, calls without flags, calls with them.
    const std::vector<std::string> expected[] = {
        {}, {"Target(1)", "Target(0)"}, {"Target(1, 2)", "Target(0, 0)"}};
    for (plugIn_.notifierVersion = 0; plugIn_.notifierVersion <= 2; ++plugIn_.notifierVersion) {
        const Step changeTargets = [&] {
            plugIn_.calls.clear();
            // Only changes are told: the first null and the last one find no target already. The
            // flags 2 go along with the target and turn to 0 without one.
            for (IDispatch* next : std::initializer_list<IDispatch*>{nullptr, target.Get(), nullptr, nullptr})
                EXPECT_OK(SetTarget(next, 2));
            EXPECT_EQ(plugIn_.calls, expected[plugIn_.notifierVersion]);
        };
        EXPECT_OK(ShowAndRun({changeTargets, closeBox_}));
        EXPECT_THAT(events_->Take(), ElementsAre(kWindowClosed));
    }
}

TEST_F(LampPlugInDialog, KeysGoToThePageFirstAndTheHostsWindowsStillGetCharacters) {
    const ControlHost host;
    const HWND hostBox = CreateWindowW(L"Edit", L"", WS_CHILD | WS_VISIBLE, 0, 0, 80, 20, host.Window(),
                                       nullptr, nullptr, nullptr);
    EXPECT_OK(ShowAndRun({
        [&] {
            SetFocus(Control(IDC_FLUX));
            // The page takes Q as its shortcut, so only 7 and 5 reach the box.
            for (const WPARAM key : {'7', 'Q', '5'}) Press(key);
        },
        [&] {
            EXPECT_EQ(TextOf(Control(IDC_FLUX)), L"75");
            EXPECT_EQ(plugIn_.calls.back(), "Shortcut");
            Press(VK_TAB);
        },
        [&] {
            EXPECT_EQ(GetFocus(), Control(IDC_ADD));
            // The host's edit box is outside the dialog; it gets its character only if the loop
            // translates keys for foreign windows as well.
            SetFocus(hostBox);
            Press('8');
        },
        closeBox_,
    }));
    EXPECT_EQ(TextOf(hostBox), L"8");
}

TEST_F(LampPlugInDialog, ItsLoopPassesAQuitOnToTheHost) {
    // The loop ends on WM_QUIT but must post it again with its exit code, or the host's own loop
    // would not see it. No closing is announced.
    EXPECT_OK(ShowAndRun({[] { PostQuitMessage(17); }}));
    MSG message{};
    EXPECT_TRUE(PeekMessageW(&message, nullptr, WM_QUIT, WM_QUIT, PM_REMOVE));
    EXPECT_EQ(message.wParam, 17u);
    EXPECT_THAT(events_->Take(), IsEmpty());
}

TEST_F(LampPlugInDialog, ItsLoopEndsWhenAnotherThreadClosesIt) {
    std::jthread closer;
    plugIn_.onCall = [&](std::string_view call) {
        // A waiting GetMessage handles a message sent by another thread without returning, so the
        // loop must be woken to see that its dialog is gone.
        if (call == "Show") closer = std::jthread(SendMessageW, Dialog(), WM_CLOSE, 0, 0);
        return S_OK;
    };
    EXPECT_OK(Show());
    EXPECT_THAT(events_->Take(), ElementsAre(kWindowClosed));
}

TEST_F(LampPlugInDialog, OneIsOpenAtATime) {
    const auto other = Create<ILampPlugInSelector>(CLSID_LampPlugInSelector);
    const auto otherEvents = Sink::ConnectTo(other);
    plugIn_.ownMessageQueue = true;
    ASSERT_OK(other->ShowLampPlugIn(B(plugIn_.Name()), 0, 0));

    plugIn_.ownMessageQueue = false;
    const Step showAgain = [&] {
        EXPECT_THAT(otherEvents->Take(), ElementsAre(kWindowClosed));
        EXPECT_EQ(Get(selector_, &ILampPlugInSelector::get_StartedFromLampPlugInTree), 0);
        plugIn_.calls.clear();
        // The selector's own dialog is running, so this is refused after SetObjects, yet the new
        // value for the tree is kept: -1 reads back as 1.
        EXPECT_HR(Show(nullptr, -1), 0x800704DF);
        EXPECT_THAT(plugIn_.calls, ElementsAre("SetObjects", "Released"));
        EXPECT_EQ(Get(selector_, &ILampPlugInSelector::get_StartedFromLampPlugInTree), 1);
    };
    EXPECT_OK(ShowAndRun({showAgain, closeBox_}));
}

TEST_F(LampPlugInDialog, APageThatSlipsInWhileAnotherIsPreparedMakesWayForIt) {
    bool first = true;
    plugIn_.onCall = [&](std::string_view call) {
        // The nested show reaches Site too; the flag keeps it from nesting again. Clearing the
        // calls afterwards leaves only what the outer show does: it takes the inner page down,
        // then goes on with its own.
        if (call.starts_with("Site") && std::exchange(first, false)) {
            Require(ShowWithoutLoop());
            plugIn_.calls.clear();
        }
        return S_OK;
    };
    ASSERT_OK(ShowWithoutLoop());
    EXPECT_THAT(plugIn_.calls, ElementsAre("Hide", "Deactivate", "Released", "Activate", "Show"));
}

TEST_F(LampPlugInDialog, APagesFailureIsReturnedAndClosingMakesRoomForTheNext) {
    for (const std::string_view failing : {"SetObjects", "Site", "Activate", "Show"}) {
        SCOPED_TRACE(failing);
        plugIn_.onCall = [&](std::string_view call) { return call.starts_with(failing) ? E_ABORT : S_OK; };
        EXPECT_HR(ShowWithoutLoop(), E_ABORT);
        EXPECT_OK(selector_->CloseWindow());
        EXPECT_EQ(plugIn_.calls.back(), "Released");
    }
}

TEST_F(LampPlugInDialog, APageMayCloseItAtAnyTime) {
    const std::pair<std::string_view, HRESULT> cases[] = {
        {"Site", E_FAIL}, {"Activate", S_OK}, {"Show", S_OK}};
    for (const auto& [moment, result] : cases) {
        SCOPED_TRACE(moment);
        plugIn_.onCall = [&](std::string_view call) {
            // Deactivate closes again while the closing is under way, which must still give one
            // event. Closing at Site comes before the page has a window, so the show itself fails;
            // later it counts as done.
            return call.starts_with(moment) || call == "Deactivate" ? selector_->CloseWindow() : S_OK;
        };
        EXPECT_HR(ShowAndRun({}), result);
        EXPECT_THAT(events_->Take(), ElementsAre(kWindowClosed));
        EXPECT_EQ(plugIn_.calls.back(), "Released");
    }
}

TEST_F(LampPlugInDialog, ASinkMayShowTheNextPlugInWhenItCloses) {
    // Opens the next dialog from within the closing of the first, whose loop has to end all the
    // same.
    events_->onEvent = [&](DISPID) { EXPECT_OK(ShowWithoutLoop()); };
    EXPECT_OK(ShowAndRun({closeBox_}));
    EXPECT_TRUE(IsWindowVisible(plugIn_.window));
}

TEST_F(LampPlugInDialog, TheSelectorOutlastsItsLoopWhenTheHostLetsGoOfIt) {
    // The page keeps neither selector nor site, so the reset below gives up the test's reference
    // while the loop runs; the selector has to last until that loop ends.
    plugIn_.keepsSelector = false;
    const Step letGo = [&] {
        selector_.Reset();
        EXPECT_TRUE(IsWindow(plugIn_.window));
    };
    EXPECT_OK(ShowAndRun({letGo, closeBox_}));
    EXPECT_THAT(events_->Take(), ElementsAre(kWindowClosed));
}

TEST_F(LampPlugInDialog, GoesWithItsSelector) {
    plugIn_.keepsSelector = false;
    ASSERT_OK(ShowWithoutLoop());
    // Fetched before the reset, because a destroyed page window has no parent to ask for.
    const HWND dialog = Dialog();
    selector_.Reset();
    EXPECT_FALSE(IsWindow(dialog));
    EXPECT_THAT(events_->Take(), ElementsAre(kWindowClosed));
    EXPECT_EQ(plugIn_.calls.back(), "Released");
}

}  // namespace
}  // namespace vantrel::test
