// What a container sees of all three controls: interfaces, property changes, looks and lifetime.

#include <objsafe.h>

#include "com/dispatch_call.h"
#include "controls/hosted.h"
#include "support/pixels.h"
#include "support/plain_site.h"

namespace vantrel::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

constexpr COLORREF kYellow = RGB(255, 255, 0);
constexpr COLORREF kBlue = RGB(0, 0, 255);

const CLSID* const kClasses[] = {&CLSID_DatabaseListBox, &CLSID_DatabaseComboBox, &CLSID_DatabaseEdit};

// Writes down what a container is asked and told.
class Observer final : public com::Object<Observer, IPropertyNotifySink, IAdviseSink> {
public:
    std::vector<std::string> Take() { return std::exchange(calls_, {}); }

    STDMETHODIMP OnRequestEdit(DISPID id) override {
        calls_.push_back(fmt::format("may {}", id));
        return answer;
    }
    STDMETHODIMP OnChanged(DISPID id) override {
        calls_.push_back(fmt::format("changed {}", id));
        return S_OK;
    }
    STDMETHODIMP_(void) OnViewChange(DWORD, LONG) override { calls_.push_back("view"); }
    STDMETHODIMP_(void) OnDataChange(FORMATETC*, STGMEDIUM*) override { calls_.push_back("data"); }
    STDMETHODIMP_(void) OnClose() override { calls_.push_back("close"); }
    STDMETHODIMP_(void) OnRename(IMoniker*) override {}
    STDMETHODIMP_(void) OnSave() override {}

    HRESULT answer = S_OK;

private:
    std::vector<std::string> calls_;
};

TEST(Controls, KeepTheKeysOfTheirChildFromTheContainer) {
    const struct {
        UINT message;
        WPARAM key;
        bool kept[3];  // in the order of kClasses
    } cases[] = {
        {WM_KEYDOWN, VK_PRIOR, {true, true, true}},  {WM_KEYDOWN, VK_DOWN, {true, true, true}},
        {WM_KEYDOWN, VK_BACK, {false, true, true}},  {WM_KEYDOWN, VK_F4, {false, true, false}},
        {WM_KEYDOWN, VK_TAB, {false, false, false}}, {WM_KEYUP, VK_DOWN, {false, false, false}},
        {WM_CHAR, L'a', {true, false, false}},
    };
    for (size_t i = 0; i < std::size(kClasses); ++i) {
        const auto control = Create<IOleInPlaceActiveObject>(*kClasses[i]);
        ASSERT_OK(As<IOleObject>(control)->SetClientSite(com::Make<PlainSite>().Get()));
        for (const auto& [message, key, kept] : cases) {
            MSG event{nullptr, message, key, 1, 0, {}};
            EXPECT_HR(control->TranslateAccelerator(&event), kept[i] ? S_FALSE : S_OK) << i << ": " << key;
        }
    }
}

TEST(Controls, DescribeThemselves) {
    for (const CLSID* id : kClasses) {
        const auto control = Create<IOleObject>(*id);
        for (const IID* iid : {&IID_IDispatch, &IID_IViewObjectEx, &IID_IViewObject2, &IID_IViewObject,
                               &IID_IOleInPlaceObjectWindowless, &IID_IOleInPlaceObject, &IID_IOleWindow,
                               &IID_IOleControl, &IID_IPersist, &IID_IProvideClassInfo, &IID_IObjectSafety}) {
            ComPtr<IUnknown> found;
            EXPECT_OK(control->QueryInterface(*iid, &found)) << std::hex << iid->Data1;
        }
        EXPECT_EQ(Get(control, &IOleObject::GetMiscStatus, DVASPECT_CONTENT), 131473u);
        EXPECT_EQ(Get(control, &IOleObject::GetUserClassID), *id);

        const auto info = As<IProvideClassInfo2>(control);
        EXPECT_NE(Get(info, &IProvideClassInfo::GetClassInfo), ComPtr<ITypeInfo>());
        const IID events = Get(info, &IProvideClassInfo2::GetGUID, GUIDKIND_DEFAULT_SOURCE_DISP_IID);
        ComPtr<IConnectionPoint> point;
        EXPECT_OK(As<IConnectionPointContainer>(control)->FindConnectionPoint(events, &point));

        const CAUUID pages = Get(As<ISpecifyPropertyPages>(control), &ISpecifyPropertyPages::GetPages);
        const com::TaskMemory<CLSID*> owner(pages.pElems);
        EXPECT_EQ(pages.cElems, 3u);
    }
}

TEST(Controls, AskBeforeAStockPropertyChangesAndTellAfterwards) {
    const auto edit = Create<IDatabaseEdit>(CLSID_DatabaseEdit);
    const auto observer = com::Make<Observer>();
    QACONTAINER container{};
    container.cbSize = sizeof(container);
    container.pPropertyNotifySink = observer.Get();
    QACONTROL answer{};
    answer.cbSize = sizeof(answer);
    ASSERT_OK(As<IQuickActivate>(edit)->QuickActivate(&container, &answer));
    EXPECT_NE(answer.dwPropNotifyCookie, 0u);

    FORMATETC format{CF_METAFILEPICT, nullptr, DVASPECT_CONTENT, -1, TYMED_MFPICT};
    Get(As<IDataObject>(edit), &IDataObject::DAdvise, &format, ADVF_NODATA, observer.Get());
    Get(As<IOleObject>(edit), &IOleObject::Advise, observer.Get());
    ASSERT_OK(As<IViewObject>(edit)->SetAdvise(DVASPECT_CONTENT, 0, observer.Get()));

    // Neither a font nor a text without a window is announced.
    ASSERT_OK(edit->put_FontWeight(FW_BOLD));
    ASSERT_OK(edit->put_Text(B(L"kept")));
    observer->answer = S_FALSE;
    EXPECT_HR(edit->put_BackColor(kBlue), S_FALSE);
    EXPECT_HR(edit->put_Text(B(L"vetoed")), S_FALSE);
    EXPECT_THAT(observer->Take(), ElementsAre("may -517", "may -501", "may -517"));
    EXPECT_EQ(Get(edit, &IDatabaseEdit::get_BackColor), 0xFFFFFFu);
    EXPECT_EQ(Get(edit, &IDatabaseEdit::get_Text), L"kept");
    EXPECT_HR(As<IPersistStreamInit>(edit)->IsDirty(), S_FALSE);

    // Not even a veto is asked for while the container has frozen events.
    ASSERT_OK(As<IOleControl>(edit)->FreezeEvents(TRUE));
    EXPECT_OK(edit->put_Text(B(L"unasked")));
    ASSERT_OK(As<IOleControl>(edit)->FreezeEvents(FALSE));

    observer->answer = S_OK;
    ASSERT_OK(edit->put_BackColor(kBlue));
    EXPECT_OK(As<IPersistStreamInit>(edit)->IsDirty());
    ASSERT_OK(As<IOleObject>(edit)->Close(OLECLOSE_NOSAVE));
    EXPECT_THAT(observer->Take(), ElementsAre("may -501", "changed -501", "view", "data", "close"));
}

TEST(Controls, ConvertFontSizesAndRefuseBadFontNames) {
    Edit edit;
    edit.Show();
    EXPECT_EQ(Get(edit.control, &IDatabaseEdit::get_FontSizePoint), -9);
    EXPECT_HR(edit->put_FontName(B(L"")), E_INVALIDARG);
    EXPECT_HR(edit->put_FontName(B(std::wstring(LF_FACESIZE, L'x'))), E_INVALIDARG);
    EXPECT_EQ(Get(edit.control, &IDatabaseEdit::get_FontName), L"MS Shell Dlg");

    ASSERT_OK(edit->put_FontSizePoint(9));
    ASSERT_OK(edit->put_FontName(B(L"Arial")));
    LOGFONTW shown{};
    GetObjectW(reinterpret_cast<HFONT>(edit.Ask(WM_GETFONT)), sizeof(shown), &shown);
    EXPECT_EQ(shown.lfHeight, 12);
    EXPECT_STREQ(shown.lfFaceName, L"Arial");
}

TEST(Controls, PassTheirColoursAndTheirEnablingToTheChild) {
    for (const CLSID* id : kClasses) {
        const auto control = Create<IDispatch>(*id);
        ControlHost host;
        ASSERT_OK(com::PutProperty(control.Get(), L"Enabled", com::Variant::Bool(false)));
        ASSERT_OK(com::PutProperty(control.Get(), L"FontSizePixel", com::Variant(-40)));
        host.Add(control.Get(), {0, 0, 200, 100});
        const HWND child = GetTopWindow(WindowOf(control.Get()));
        EXPECT_FALSE(IsWindowEnabled(child));

        ASSERT_OK(com::PutProperty(control.Get(), L"Enabled", com::Variant::Bool(true)));
        ASSERT_OK(com::PutProperty(control.Get(), L"BackColor", com::Variant(long{kYellow})));
        ASSERT_OK(com::PutProperty(control.Get(), L"ForeColor", com::Variant(long{kBlue})));
        ASSERT_OK(*id == CLSID_DatabaseListBox
                      ? com::CallMethod(control.Get(), L"AddString", {com::Variant(L"HIH")})
                      : com::PutProperty(control.Get(), L"Text", com::Variant(L"HIH")));
        const Pixels pixels = Pixels::OfWindow(host.Window());
        EXPECT_GT(pixels.Count(kYellow), 3000u);
        EXPECT_GT(pixels.Count(kBlue), 100u);
    }
}

TEST(Controls, SurviveASinkThatDisconnectsAndReleasesThem) {
    Edit edit;
    edit.Show();
    const auto second = EventSink<_IDatabaseEditEvents>::ConnectTo(edit.control);
    const auto third = EventSink<_IDatabaseEditEvents>::ConnectTo(edit.control);
    edit.events->onEvent = [&](DISPID) {
        EXPECT_OK(edit.events->DisconnectFrom(edit.control));
        EXPECT_OK(second->DisconnectFrom(edit.control));
        edit.Close();
        edit.control.Reset();
        EXPECT_HR(CanVantrelUnload(), S_FALSE);
    };
    SendMessageW(edit.Window(), WM_COMMAND, MAKEWPARAM(102, EN_CHANGE), 0);
    EXPECT_THAT(second->Take(), IsEmpty());
    EXPECT_THAT(third->Take(), ElementsAre("3"));
    EXPECT_OK(CanVantrelUnload());
}

TEST(Controls, FollowTheVerbsOfTheirContainerAndHaveThemselvesSavedOnClosing) {
    Edit edit;
    const auto site = com::Make<PlainSite>(edit.host.Window(), RECT{0, 0, 100, 30});
    const auto perform = [&](LONG verb) {
        EXPECT_OK(site->DoVerb(edit.control.Get(), verb));
        return site->Take();
    };
    site->userMode = false;
    site->Show(edit.control.Get());
    EXPECT_THAT(perform(OLEIVERB_UIACTIVATE), ElementsAre("active"));
    EXPECT_THAT(perform(OLEIVERB_PROPERTIES), ElementsAre("properties"));

    site->userMode = true;
    for (int round = 0; round < 2; ++round) {
        EXPECT_THAT(perform(OLEIVERB_UIACTIVATE), ElementsAre("ui active"));
        EXPECT_TRUE(IsWindowVisible(edit.Child()));
        EXPECT_EQ(GetFocus(), edit.Child());
        EXPECT_THAT(perform(OLEIVERB_HIDE), ElementsAre("ui inactive"));
        EXPECT_FALSE(IsWindowVisible(edit.Child()));
    }

    ASSERT_OK(edit->put_Text(B(L"changed")));
    ASSERT_OK(As<IOleObject>(edit.control)->Close(OLECLOSE_SAVEIFDIRTY));
    EXPECT_THAT(site->Take(), ElementsAre("save", "inactive"));
}

TEST(Controls, TakeTheirWindowsAlongWhenReleasedWithoutBeingClosed) {
    ControlHost host;
    const auto site = com::Make<PlainSite>(host.Window(), RECT{0, 0, 100, 60});
    for (const CLSID* id : kClasses) {
        auto control = Create<IDispatch>(*id);
        site->Show(control.Get());
        // A child with the focus has the most to say as it goes.
        ASSERT_OK(site->DoVerb(control.Get(), OLEIVERB_UIACTIVATE));
        ASSERT_TRUE(IsChild(WindowOf(control.Get()), GetFocus()));

        control.Reset();
        EXPECT_EQ(GetTopWindow(host.Window()), nullptr);
        EXPECT_OK(CanVantrelUnload());
    }
}

TEST(Controls, LeaveNoWindowNoGdiObjectAndNoLockBehind) {
    ControlHost host;
    for (int round = 0; round < 70; ++round) {
        for (const CLSID* id : kClasses) {
            auto control = Create<IDispatch>(*id);
            const HWND site = host.Add(control.Get(), {0, 0, 60, 40});
            const HWND window = WindowOf(control.Get());
            const HWND child = GetTopWindow(window);

            std::vector<HGDIOBJ> objects;
            const auto noteObjects = [&] {
                const UINT colors = *id == CLSID_DatabaseListBox ? WM_CTLCOLORLISTBOX : WM_CTLCOLOREDIT;
                const com::WindowDc dc(child);
                for (const LRESULT object :
                     {SendMessageW(child, WM_GETFONT, 0, 0),
                      SendMessageW(window, colors, reinterpret_cast<WPARAM>(dc.Get()), 0)}) {
                    objects.push_back(reinterpret_cast<HGDIOBJ>(object));
                    ASSERT_NE(GetObjectType(objects.back()), 0u);
                }
            };
            noteObjects();
            ASSERT_OK(com::PutProperty(control.Get(), L"FontWeight", com::Variant(FW_BOLD)));
            ASSERT_OK(com::PutProperty(control.Get(), L"BackColor", com::Variant(round)));
            noteObjects();

            ASSERT_OK(As<IOleObject>(control)->Close(OLECLOSE_NOSAVE));
            ASSERT_FALSE(IsWindow(window) || IsWindow(child));
            host.Remove(site);
            control.Reset();
            for (const HGDIOBJ object : objects) ASSERT_EQ(GetObjectType(object), 0u);
            ASSERT_OK(CanVantrelUnload());
        }
    }
}

}  // namespace
}  // namespace vantrel::test
