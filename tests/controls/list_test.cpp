// What the two lists share, and what the list box adds.

#include "controls/hosted.h"
#include "support/pixels.h"

namespace vantrel::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

template <class Control>
class Lists : public testing::Test {
protected:
    using I = typename Control::I;
    static constexpr bool kIsListBox = std::is_same_v<Control, ListBox>;

    // The items as "text=data", which the child, if there is one, must hold as well.
    std::vector<std::wstring> Items() {
        std::vector<std::wstring> items;
        for (long i = 0; i < Get(list.control, &I::get_Count); ++i) {
            items.push_back(Get(list.control, &I::get_ItemText, i) + L"=" +
                            std::to_wstring(Get(list.control, &I::get_ItemData, i)));
        }
        if (list.Window()) {
            EXPECT_EQ(ChildItems(), items);
        }
        return items;
    }

    std::vector<std::wstring> ChildItems() {
        std::vector<std::wstring> items;
        for (long i = 0; i < list.Ask(kIsListBox ? LB_GETCOUNT : CB_GETCOUNT); ++i) {
            wchar_t text[100];
            SendMessageW(list.Child(), kIsListBox ? LB_GETTEXT : CB_GETLBTEXT, i,
                         reinterpret_cast<LPARAM>(text));
            items.push_back(
                text + (L"=" + std::to_wstring(list.Ask(kIsListBox ? LB_GETITEMDATA : CB_GETITEMDATA, i))));
        }
        return items;
    }

    static std::string InitComplete(int count) { return fmt::format("{}({})", kIsListBox ? 7 : 12, count); }

    Control list;
};

using ListTypes = testing::Types<ListBox, ComboBox>;
TYPED_TEST_SUITE(Lists, ListTypes);

TYPED_TEST(Lists, KeepTheirItemsInStepWithTheChild) {
    using I = typename TypeParam::I;
    auto& list = this->list;
    EXPECT_EQ(Get(list.control, &I::AddString, B(L"  abc \r\n")), 0);
    EXPECT_EQ(Get(list.control, &I::AddString, B(L"")), -1);
    EXPECT_OK(list->put_CurSel(0));
    EXPECT_EQ(Get(list.control, &I::get_TopIndex), -1);

    list.Show();
    EXPECT_THAT(list.events->Take(), ElementsAre(this->InitComplete(1)));
    EXPECT_EQ(Get(list.control, &I::get_CurSel), -1);
    EXPECT_EQ(Get(list.control, &I::AddString, B(L"   ")), 1);
    EXPECT_EQ(Get(list.control, &I::InsertString, 2, B(L"Abd")), 2);
    EXPECT_EQ(Get(list.control, &I::InsertString, 4, B(L"far")), -1);
    EXPECT_EQ(Get(list.control, &I::InsertString, 1, B(L"\tAbc")), 1);
    EXPECT_OK(list->put_ItemData(3, 42));
    EXPECT_THAT(this->Items(), ElementsAre(L"abc=0", L"Abc=0", L"=0", L"Abd=42"));

    EXPECT_OK(list->DeleteString(2));
    EXPECT_OK(list->DeleteString(3));
    EXPECT_HR(list->put_ItemData(3, 1), this->kIsListBox ? E_INVALIDARG : S_OK);
    EXPECT_HR(list->put_CurSel(-1), E_INVALIDARG);
    EXPECT_HR(list->put_TopIndex(3), E_INVALIDARG);
    EXPECT_HR(list->InitStorage(0), E_INVALIDARG);
    EXPECT_HR(list->get_ItemText(3, com::Bstr().Put()), E_INVALIDARG);
    EXPECT_HR(list->AddString(B(L"lost"), nullptr), E_POINTER);
    EXPECT_THAT(this->Items(), ElementsAre(L"abc=0", L"Abc=0", L"Abd=42"));

    const struct {
        long start;
        const wchar_t* text;
        long prefix, exact;
    } searches[] = {{0, L"Ab", 1, -1}, {2, L"Ab", 2, -1},   {-1, L"Ab", -1, -1}, {0, L"AB", -1, -1},
                    {0, L"abc", 0, 0}, {1, L"abc", -1, -1}, {0, L"", -1, -1}};
    for (const auto& [start, text, prefix, exact] : searches) {
        EXPECT_EQ(Get(list.control, &I::FindString, start, B(text)), prefix) << start << text;
        EXPECT_EQ(Get(list.control, &I::FindStringExact, start, B(text)), exact) << start << text;
    }
    EXPECT_EQ(Get(list.control, &I::SelectString, 2, B(L"A")), 2);
    EXPECT_EQ(Get(list.control, &I::SelectString, 0, B(L"none")), -1);
    EXPECT_EQ(Get(list.control, &I::get_CurSel), 2);

    EXPECT_OK(list->ResetContent());
    EXPECT_THAT(this->Items(), IsEmpty());
}

TYPED_TEST(Lists, FillThemselvesFromAQueryOrAnArray) {
    auto& list = this->list;
    const Articles articles;
    list.Show();

    ASSERT_OK(list->InitFromQuery(articles.Query().Get(), Array({2, L"0"}), 1));
    const auto filled = ElementsAre(L"Name x=12", L"y=0", L"Spot=0", L"=7");
    EXPECT_THAT(this->Items(), filled);

    // What is refused changes nothing.
    EXPECT_HR(list->InitFromQuery(list.control.Get(), Array({0}), -1), E_INVALIDARG);
    EXPECT_HR(list->InitFromQuery(articles.Query().Get(), com::Variant(0), -1), DISP_E_BADVARTYPE);
    EXPECT_HR(list->InitFromArray(com::Variant(5)), E_INVALIDARG);
    EXPECT_THAT(this->Items(), filled);
    EXPECT_THAT(list.events->Take(), ElementsAre(this->InitComplete(4)));

    ASSERT_OK(list->InitFromQuery(articles.Query().Get(), Array({0, 9}), -1));
    EXPECT_THAT(this->Items(), ElementsAre(L"=0", L"=0", L"=0", L"=0"));

    com::Variant variable = Array({L" a", 1, {}});
    VARIANT reference{};
    reference.vt = VT_BYREF | VT_VARIANT;
    reference.pvarVal = &variable;
    ASSERT_OK(list->InitFromArray(reference));
    EXPECT_THAT(this->Items(), ElementsAre(L" a=0", L"1=0", L"=0"));

    ASSERT_OK(list->InitFromArray(com::Variant(com::SafeArray(VT_BSTR, 2), VT_BSTR)));
    EXPECT_THAT(this->Items(), IsEmpty());
    EXPECT_THAT(list.events->Take(),
                ElementsAre(this->InitComplete(4), this->InitComplete(3), this->InitComplete(0)));
}

TEST(ListBox, FiresWhatTheUserDoesAndFollowsItsPlace) {
    ListBox list;
    ASSERT_OK(list->InitFromArray(Array({L"alpha", L"beta", L"gamma"})));
    list.Show();
    EXPECT_EQ(GetWindowLongW(list.Child(), GWL_STYLE) & ~(WS_VSCROLL | WS_HSCROLL), 0x56010181);
    EXPECT_EQ(GetDlgCtrlID(list.Child()), 100);

    SetFocus(list.Window());
    EXPECT_EQ(GetFocus(), list.Child());
    EXPECT_THAT(list.events->Take(), ElementsAre("7(3)", "5"));

    const POINT second{5, list.Ask(LB_GETITEMHEIGHT) + 2};
    Click(list.Child(), second);
    SendMessageW(list.Child(), WM_LBUTTONDBLCLK, MK_LBUTTON, MAKELPARAM(second.x, second.y));
    EXPECT_THAT(list.events->Take(), ElementsAre("4(1)", "1(1)"));
    ReleaseCapture();

    SendKey(list.control.Get(), list.Child(), WM_KEYDOWN, VK_UP);
    Type(list.control.Get(), list.Child(), L"g");
    SetFocus(list.host.Window());
    EXPECT_THAT(list.events->Take(), ElementsAre("4(0)", "6(103)", "4(2)", "2"));

    list.Place({0, 0, 90, 40});
    EXPECT_EQ(SizeOf(list.Child()), std::pair(90, 40));
}

TEST(ListBox, ShowsFieldsInColumnsAtItsTabStops) {
    constexpr COLORREF kWhite = RGB(255, 255, 255);
    ListBox list;
    EXPECT_OK(list->put_TabStops(com::Variant(1)));
    ASSERT_OK(list->put_UseTabStops(VARIANT_TRUE));
    ASSERT_OK(list->InitFromQuery(Articles().Query().Get(), Array({0, 2}), -1));
    EXPECT_EQ(Get(list.control, &IDatabaseListBox::get_ItemText, 0), L"x\t Name");
    list.Show({0, 0, 300, 100});

    const auto endOfFirstRow = [&](long stop) {
        Require(list->put_TabStops(Array({stop})));
        const Pixels pixels = Pixels::OfWindow(list.Child());
        int end = 0;
        for (int x = 0; x < pixels.Size().cx; ++x) end = pixels.At(x, 8) == kWhite ? end : x;
        return end;
    };
    EXPECT_NEAR(endOfFirstRow(180) - endOfFirstRow(60), 120, 30);
    EXPECT_HR(list->put_TabStops(com::Variant(1)), DISP_E_BADVARTYPE);
}

}  // namespace
}  // namespace vantrel::test
