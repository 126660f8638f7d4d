#include "plugins/selector_test.h"
#include "standins/mshtml/probe.h"
#include "support/control_host.h"

namespace vantrel::test {
namespace {

class HtmlPropertyPage : public testing::Test {
protected:
    HtmlPropertyPage() { LoadMshtmlStandIn(); }

    HWND Activate() {
        Require(page_->Activate(frame_.Window(), &area_, TRUE));
        return GetWindow(frame_.Window(), GW_CHILD);
    }

    static com::Variant ReturnValueOf(HWND window) {
        return Get(ComPtr<IHTMLDialog>(mshtml_standin::DialogOf(window)), &IHTMLDialog::get_returnValue);
    }

    const ControlHost frame_;
    const RECT area_{10, 20, 110, 70};
    const ComPtr<IHTMLPropertyPage> html_ = Create<IHTMLPropertyPage>(CLSID_HTMLPropertyPage);
    const ComPtr<IPropertyPage> page_ = As<IPropertyPage>(html_);
};

TEST_F(HtmlPropertyPage, KeepsItsUrlAndIsNoPageBeforeSetObjects) {
    ASSERT_OK(html_->put_URL(B(L"http://lumora.example/lamps.htm")));
    EXPECT_HR(html_->put_URL(B(L"")), E_INVALIDARG);
    EXPECT_HR(html_->put_URL(nullptr), E_INVALIDARG);
    EXPECT_HR(html_->get_URL(nullptr), E_INVALIDARG);
    EXPECT_EQ(Get(html_, &IHTMLPropertyPage::get_URL), L"http://lumora.example/lamps.htm");

    PROPPAGEINFO info{};
    for (const HRESULT result : {page_->GetPageInfo(&info), page_->Show(SW_SHOW), page_->Apply()})
        EXPECT_HR(result, E_FAIL);
}

TEST_F(HtmlPropertyPage, IsMshtmlsPageWhoseScriptGetsTheFirstObject) {
    const auto selector = Create<IDispatch>(CLSID_LampPlugInSelector);
    // The second object is there to show that the script gets the first one.
    IUnknown* objects[] = {selector.Get(), html_.Get()};
    ASSERT_OK(html_->put_URL(B(L"http://lumora.example/lamps.htm")));
    ASSERT_OK(page_->SetObjects(2, objects));

    const auto site = As<IPropertyPageSite>(selector);
    ASSERT_OK(page_->SetPageSite(site.Get()));
    EXPECT_HR(page_->SetPageSite(site.Get()), E_UNEXPECTED);
    EXPECT_EQ(Get(page_, &IPropertyPage::GetPageInfo).size.cx, mshtml_standin::kPageSize.cx);

    const HWND window = Activate();
    EXPECT_EQ(TextOf(window), L"http://lumora.example/lamps.htm");
    EXPECT_EQ(ReturnValueOf(window).pdispVal, selector.Get());

    const RECT wider{10, 20, 210, 70};
    EXPECT_OK(page_->Move(&wider));
    EXPECT_EQ(AreaOf(window).right - AreaOf(window).left, 200);
    EXPECT_OK(page_->Show(SW_SHOW));
    EXPECT_TRUE(IsWindowVisible(window));

    MSG key{};
    EXPECT_HR(page_->TranslateAccelerator(&key), S_FALSE);
    EXPECT_HR(page_->IsPageDirty(), S_FALSE);
    EXPECT_HR(page_->Help(L""), E_NOTIMPL);
    EXPECT_OK(page_->Apply());
    EXPECT_OK(page_->Deactivate());
    EXPECT_FALSE(IsWindow(window));
}

TEST_F(HtmlPropertyPage, EachSetObjectsMakesAFreshPageForTheUrlOfThatMoment) {
    // An object without IDispatch reaches the script as VT_DISPATCH with a null pointer, while no
    // object at all leaves VT_EMPTY.
    const auto withoutDispatch = Create<IUnknown>(CLSID_StdGlobalInterfaceTable);
    IUnknown* object = withoutDispatch.Get();
    ASSERT_OK(html_->put_URL(B(L"http://lumora.example/first.htm")));
    ASSERT_OK(page_->SetObjects(1, &object));
    // Changing the URL now must not touch the page that SetObjects has already made.
    ASSERT_OK(html_->put_URL(B(L"http://lumora.example/second.htm")));
    const HWND first = Activate();
    EXPECT_EQ(TextOf(first), L"http://lumora.example/first.htm");
    EXPECT_EQ(ReturnValueOf(first).vt, VT_DISPATCH);
    EXPECT_EQ(ReturnValueOf(first).pdispVal, nullptr);

    // Replaces the page while it is active, so its window has to go.
    ASSERT_OK(page_->SetObjects(0, nullptr));
    EXPECT_FALSE(IsWindow(first));
    const HWND second = Activate();
    EXPECT_EQ(TextOf(second), L"http://lumora.example/second.htm");
    EXPECT_EQ(ReturnValueOf(second).vt, VT_EMPTY);

    object = nullptr;
    EXPECT_HR(page_->SetObjects(1, &object), E_POINTER);  // the inner page's answer
}

}  // namespace
}  // namespace vantrel::test
