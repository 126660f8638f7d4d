#include "controls/hosted.h"

namespace vantrel::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

COMBOBOXINFO PartsOf(const ComboBox& combo) {
    COMBOBOXINFO parts{};
    parts.cbSize = sizeof(parts);
    Require(GetComboBoxInfo(combo.Child(), &parts) ? S_OK : E_FAIL);
    return parts;
}

std::wstring TextOf(const ComboBox& combo) {
    return Get(combo.control, &IDatabaseComboBox::get_Text);
}

TEST(ComboBox, FiresTheNewIndexOfAnItemChosenWithMouseOrKeyboard) {
    for (const long type : {COMBOBOX_DROPDOWN, COMBOBOX_DROPLIST}) {
        SCOPED_TRACE(type);
        ComboBox combo;
        ASSERT_OK(combo->put_ComboBoxType(type));
        combo.Show();
        EXPECT_EQ(GetWindowLongW(combo.Child(), GWL_STYLE) & 0xFFFF, 0x0642 + type);
        ASSERT_OK(combo->InitFromArray(Array({L"alpha", L"beta", L"gamma"})));
        ASSERT_OK(combo->put_CurSel(0));

        SetFocus(combo.Window());
        combo.Ask(CB_SHOWDROPDOWN, TRUE);
        EXPECT_THAT(combo.events->Take(), ElementsAre("12(3)", "4", "7"));

        Click(PartsOf(combo).hwndList, {5, 2 * combo.Ask(CB_GETITEMHEIGHT) + 2});
        EXPECT_THAT(combo.events->Take(), ElementsAre("9", "8", "3(2)"));
        EXPECT_FALSE(combo.Ask(CB_GETDROPPEDSTATE));
        EXPECT_EQ(TextOf(combo), L"gamma");

        SendKey(combo.control.Get(), GetFocus(), WM_KEYDOWN, VK_UP);
        EXPECT_THAT(combo.events->Take(), testing::Contains("3(1)").Times(1));
        EXPECT_EQ(TextOf(combo), L"beta");
    }
}

TEST(ComboBox, KeepsItsFirstWidthAndItsClosedHeight) {
    ComboBox combo;
    combo.Show({10, 10, 130, 110});
    const auto closed = SizeOf(combo.Child());
    EXPECT_EQ(closed.first, 120);
    EXPECT_LT(closed.second, 40);
    EXPECT_TRUE(IsWindowVisible(combo.Child()));

    combo.Place({0, 0, 300, 200});
    EXPECT_EQ(SizeOf(combo.Window()), closed);
    SIZE extent{};
    ASSERT_OK(As<IOleObject>(combo.control)->GetExtent(DVASPECT_CONTENT, &extent));
    EXPECT_EQ(com::HimetricToPixels(extent).cy, closed.second);

    combo.Close();
    combo.Show({0, 0, 300, 200});
    EXPECT_EQ(SizeOf(combo.Window()), closed);
}

TEST(ComboBox, HasATextOnlyInItsEditField) {
    ComboBox combo;
    ASSERT_OK(combo->put_MaxTextLength(5));
    ASSERT_OK(combo->put_AllowedChars(B(L"0123456789")));
    EXPECT_OK(combo->put_Text(B(L"early")));
    combo.Show();
    EXPECT_EQ(TextOf(combo), L"");

    const HWND field = PartsOf(combo).hwndItem;
    Type(combo.control.Get(), field, L"a");
    EXPECT_THAT(combo.events->Take(), IsEmpty());
    Type(combo.control.Get(), field, L"5");
    EXPECT_THAT(combo.events->Take(), ElementsAre("11(53)", "6", "5"));
    Type(combo.control.Get(), field, L"43210");
    EXPECT_EQ(TextOf(combo), L"54321");

    SendMessageW(field, EM_SETSEL, 0, -1);
    EXPECT_EQ(SendMessageW(field, EM_GETSEL, 0, 0), MAKELRESULT(5, 5));

    ASSERT_OK(combo->put_MaxTextLength(0));
    ASSERT_OK(combo->put_Caption(B(std::wstring(1200, L'x'))));
    EXPECT_HR(combo->put_Text(B(L"")), E_INVALIDARG);
    ASSERT_OK(combo->put_ComboBoxType(COMBOBOX_DROPLIST));
    EXPECT_OK(combo->put_Text(B(L"ignored")));
    EXPECT_HR(combo->put_Text(nullptr), E_INVALIDARG);
    EXPECT_EQ(TextOf(combo), std::wstring(999, L'x'));
}

}  // namespace
}  // namespace vantrel::test
