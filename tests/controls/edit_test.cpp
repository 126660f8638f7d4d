#include "controls/hosted.h"

namespace vantrel::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

std::wstring TextOf(const Edit& edit) {
    return Get(edit.control, &IDatabaseEdit::get_Text);
}

TEST(Edit, TakesItsStyleFromItsTypeAndItsHeightFromItsFont) {
    const struct {
        long type, fontSize, style, height;
    } cases[] = {{0, -13, 0x56010080, 23},
                 {0, -16, 0x56010080, 27},
                 {2, 16, 0x56010880, 24},
                 {3, -13, 0x56210844, 100}};
    for (const auto& [type, fontSize, style, height] : cases) {
        SCOPED_TRACE(fmt::format("type {}, font {}", type, fontSize));
        Edit edit;
        ASSERT_OK(edit->put_EditType(type));
        ASSERT_OK(edit->put_FontSizePixel(fontSize));
        edit.Show({10, 10, 130, 110});
        EXPECT_EQ(GetWindowLongW(edit.Child(), GWL_STYLE), style);

        ASSERT_OK(edit->put_EditType(type ^ EDIT_MULTILINE));
        edit.Place({0, 0, 200, 100});
        EXPECT_EQ(SizeOf(edit.Window()), std::pair(200, int{height}));
        EXPECT_EQ(SizeOf(edit.Child()), std::pair(120, int{height}));
    }
}

TEST(Edit, IsClippedAtItsSidesButShowsItsWholeLine) {
    Edit edit;
    edit.Show();
    const struct {
        RECT position, clip;
        std::pair<int, int> visible;
    } cases[] = {
        {{0, 10, 100, 110}, {0, 0, 400, 300}, {100, 23}},  // a little below the top of its container
        {{0, 50, 100, 150}, {0, 0, 60, 300}, {60, 23}},
        {{0, 10, 100, 20}, {0, 10, 100, 20}, {100, 23}},  // a place too low for the font
    };
    for (const auto& [position, clip, visible] : cases) {
        ASSERT_OK(As<IOleInPlaceObject>(edit.control)->SetObjectRects(&position, &clip));
        RECT box{};
        const bool clipped = GetWindowRgnBox(edit.Window(), &box) != ERROR;
        const std::pair<int, int> size(box.right, box.bottom);
        EXPECT_EQ(clipped ? size : SizeOf(edit.Window()), visible) << position.top << ", " << position.bottom;
    }
}

TEST(Edit, ShowsTheStoredTextFiltersWhatIsTypedAndKeepsIt) {
    Edit edit;
    ASSERT_OK(edit->put_Caption(B(L"ab")));
    ASSERT_OK(edit->put_AllowedChars(B(L"0123456789")));
    ASSERT_OK(edit->put_MaxTextLength(4));
    EXPECT_EQ(TextOf(edit), L"ab");
    edit.Show();
    EXPECT_THAT(edit.events->Take(), ElementsAre("4", "3", "6(1)"));

    SetFocus(edit.Window());
    EXPECT_THAT(edit.events->Take(), ElementsAre("2"));
    SendKey(edit.control.Get(), edit.Child(), WM_KEYDOWN, VK_END);
    Type(edit.control.Get(), edit.Child(), L"c");
    EXPECT_THAT(edit.events->Take(), IsEmpty());
    Type(edit.control.Get(), edit.Child(), L"5");
    EXPECT_THAT(edit.events->Take(), ElementsAre("5(53)", "4", "3"));
    Type(edit.control.Get(), edit.Child(), L"67\b8");
    EXPECT_EQ(TextOf(edit), L"ab58");

    // What was typed stays when the window goes, and shows in the next one.
    edit.Close();
    EXPECT_EQ(TextOf(edit), L"ab58");
    edit.events->Take();
    edit.Show();
    EXPECT_THAT(edit.events->Take(), testing::Contains("6(1)"));
    EXPECT_EQ(TextOf(edit), L"ab58");
}

TEST(Edit, ShowsTheCurrentRecordOfAQueryWithoutMovingIt) {
    const Articles articles;
    const auto query = articles.Query();
    Edit edit;
    ASSERT_OK(edit->InitFromQuery(query.Get(), Array({2, 0})));
    EXPECT_HR(edit->InitFromQuery(nullptr, Array({0})), E_INVALIDARG);
    EXPECT_HR(edit->InitFromQuery(query.Get(), com::Variant(0)), DISP_E_BADVARTYPE);
    EXPECT_EQ(TextOf(edit), L"Name x");

    edit.Show();
    ASSERT_OK(edit->InitFromQuery(query.Get(), Array({1})));
    EXPECT_EQ(TextOf(edit), L"12");

    while (!Get(query, &IQuery::get_EOF)) ASSERT_OK(query->MoveNext());
    edit.events->Take();
    ASSERT_OK(edit->InitFromQuery(query.Get(), Array({1})));
    EXPECT_EQ(TextOf(edit), L"");
    EXPECT_THAT(edit.events->Take(), testing::Contains("6(1)"));
}

}  // namespace
}  // namespace vantrel::test
