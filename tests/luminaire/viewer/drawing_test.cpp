// What the viewer shows, pixel by pixel.

#include <array>
#include <climits>

#include "com/variant_array.h"
#include "frame/deployment.h"
#include "idl/vantrel.h"
#include "support/assertions.h"
#include "support/control_host.h"
#include "support/error_log_reader.h"
#include "support/files.h"
#include "support/objects.h"
#include "support/pixels.h"
#include "support/plain_site.h"
#include "support/sample_product.h"

namespace vantrel::test {
namespace {

using testing::HasSubstr;

// Draws the viewer control over a page of one known colour and reads the pixels back, so that a
// pixel still in that colour was left alone. Each test gets a new control and a new scratch folder
// from the fixture, and most load bitmaps of one plain colour, which then tells whose picture is
// shown. Distribution, Light and Item build small product trees for the diagram test, where whole
// drawings are compared instead. The last two tests put the control in a host window and read the
// pixels of that window.
constexpr COLORREF kPage = RGB(1, 2, 3);  // what lies behind the control
constexpr COLORREF kRed = RGB(255, 0, 0);
constexpr COLORREF kGreen = RGB(0, 255, 0);
constexpr COLORREF kBlue = RGB(0, 0, 255);
constexpr COLORREF kYellow = RGB(255, 255, 0);

using Box = std::array<int, 4>;  // left, top, width, height

// The smallest box round all that has been drawn on the page.
Box Covered(const Pixels& pixels) {
    // UnionRect passes over an empty rectangle, so the first drawn pixel becomes the whole box and
    // is not joined to the corner at 0, 0. A page with nothing drawn on it gives four zeros, which
    // equal Box{}.
    RECT covered{};
    for (int y = 0; y < pixels.Size().cy; ++y) {
        for (int x = 0; x < pixels.Size().cx; ++x) {
            const RECT pixel{x, y, x + 1, y + 1};
            if (pixels.At(x, y) != kPage) UnionRect(&covered, &covered, &pixel);
        }
    }
    return {covered.left, covered.top, covered.right - covered.left, covered.bottom - covered.top};
}

// The peak intensity is what sets one distribution apart from another, since it changes the curve
// in the diagram.
ComPtr<IPhotometricObjModel> Distribution(int peakIntensity) {
    const std::string text = SmallEulumdat("Spot", peakIntensity);
    com::Variant file = com::Variant::ByteArray({reinterpret_cast<const BYTE*>(text.data()), text.size()});
    const auto distribution = Create<IPhotometricObjModel>(deployment::kPhotometricObjClass);
    Require(distribution->LoadFromVariant(&file));
    return distribution;
}

using Distributions = std::initializer_list<ComPtr<IPhotometricObjModel>>;

// With a lamp for each of `ofLamps`. Any of the distributions may be null.
ComPtr<ILightEmittingObjModel> Light(const ComPtr<IPhotometricObjModel>& own, Distributions ofLamps = {}) {
    const auto light = Create<ILightEmittingObjModel>(deployment::kLightEmittingObjClass);
    if (own) Require(light->AddPhotometricObj(own.Get()));
    for (const auto& distribution : ofLamps) {
        const auto lamp = Create<ILampDataModel>(deployment::kLampDataClass);
        if (distribution) Require(lamp->AttachPhotometricObj(distribution.Get()));
        Require(light->AddLampData(lamp.Get()));
    }
    return light;
}

// Describes a data item, from which Make builds a new object at each call. Members left null are
// not added, so empty braces give an item without lights. In a plain braced list the first light
// is the ordinary one and the second the emergency light. What subItem points to must outlive the
// Item.
struct Item {
    ComPtr<ILightEmittingObjModel> light = {};
    ComPtr<ILightEmittingObjModel> emergencyLight = {};
    const Item* subItem = nullptr;
    long number2 = 1;

    ComPtr<IDataItemModel> Make() const {
        const auto item = Create<IDataItemModel>(deployment::kDataItemClass);
        Require(item->put_DataItemNumber2(number2));
        if (light) Require(item->AddLightEmittingObj(light.Get()));
        if (emergencyLight) Require(item->AddEmergencyLightEmittingObj(emergencyLight.Get()));
        if (subItem) Require(As<ISubDataItems>(item)->AddSubItem(subItem->Make().Get()));
        return item;
    }
};

class ViewerDrawing : public testing::Test {
protected:
    B PictureFile(COLORREF color, SIZE size = {8, 8}) {
        // The counter gives each picture a name of its own, 1.bmp, 2.bmp and so on, so a product
        // that refers to an earlier file does not find a later colour in it.
        return B(folder_.Write(std::to_wstring(++files_) + L".bmp", SolidBitmap(size.cx, size.cy, color)));
    }

    // The control drawn at `bounds` of a page that is larger.
    Pixels DrawnAt(RECT bounds) const {
        // The largest room in these tests ends at 220, 120, which leaves 20 pixels of page on each
        // side. Anything drawn outside the bounds is therefore seen.
        return Pixels::Drawn({240, 140}, kPage,
                             [&](HDC dc) { Require(OleDraw(view_.Get(), DVASPECT_CONTENT, dc, &bounds)); });
    }

    // A square picture is enlarged to fill the 20 by 20 view, so the pixel in the middle lies
    // within it.
    COLORREF Shown() const { return Pixels::OfView(view_.Get(), {20, 20}, kPage).At(10, 10); }

    // Members are destroyed in reverse order, so the control is released before the folder with
    // its pictures.
    const ScratchFolder folder_;
    const ComPtr<IULDView2> view_ = Create<IULDView2>(CLSID_ULDView);

private:
    int files_ = 0;
};

TEST_F(ViewerDrawing, FitsThePictureAndCentresItOnePixelDownAndRight) {
    // The scale is the smaller ratio of room to picture, also when that enlarges. For 3 by 1 in a
    // room of 10 by 10 it is 10/3, which gives 10 by 3. Half of the 7 rows left over is 3, and 20
    // + 3 + 1 puts the top at 24. The extra pixel may go past the room: the first picture ends at
    // 121, its room at 120. A room without width shows nothing.
    const struct {
        SIZE picture;
        SIZE room;
        Box expected;
    } cases[] = {
        {{100, 100}, {200, 100}, {71, 21, 100, 100}}, {{3, 1}, {10, 10}, {21, 24, 10, 3}},
        {{100, 200}, {40, 15}, {37, 21, 8, 15}},  // 7.5 is rounded up
        {{30, 15}, {60, 60}, {21, 36, 60, 30}},       {{8, 8}, {0, 50}, {}},
    };
    for (const auto& [picture, room, expected] : cases) {
        ASSERT_OK(view_->LoadPictureFile(PictureFile(kRed, picture)));
        EXPECT_EQ(Covered(DrawnAt({20, 20, 20 + room.cx, 20 + room.cy})), expected);
    }
}

TEST_F(ViewerDrawing, PutsBackgroundAndBorderRoundThePictureOnlyWhenAskedTo) {
    const RECT bounds{20, 20, 120, 80};
    ASSERT_OK(view_->put_BorderColor(kBlue));
    ASSERT_OK(view_->put_BorderWidth(3));
    ASSERT_OK(view_->put_BorderVisible(VARIANT_TRUE));
    // Neither setting is enough alone. Here the border is visible but its style is still 0; below,
    // the style is 1 but the border is not visible.
    EXPECT_EQ(Covered(DrawnAt(bounds)), Box{});
    ASSERT_OK(view_->put_BorderStyle(1));
    ASSERT_OK(view_->put_BorderVisible(VARIANT_FALSE));
    EXPECT_EQ(Covered(DrawnAt(bounds)), Box{});

    ASSERT_OK(view_->put_BackStyle(1));
    // The top bit marks an OLE colour as an index into the system colours, so the control has to
    // look it up before it draws.
    ASSERT_OK(view_->put_BackColor(0x80000000 | COLOR_HIGHLIGHT));
    EXPECT_EQ(DrawnAt(bounds).Count(GetSysColor(COLOR_HIGHLIGHT)), 100u * 60);

    ASSERT_OK(view_->put_BackColor(kYellow));
    ASSERT_OK(view_->put_BorderVisible(VARIANT_TRUE));
    ASSERT_OK(view_->LoadPictureFile(PictureFile(kRed, {56, 56})));
    const Pixels pixels = DrawnAt(bounds);
    // Along row 50 the border starts one pixel in on the left, 21 to 23, but touches the edge on
    // the right, 117 to 119. The picture keeps its 56 pixels, 43 to 98. With the whole height to
    // itself it would have grown to 60, so the room is four pixels less here.
    std::vector<std::pair<int, COLORREF>> changes;
    for (int x = 1; x < 240; ++x) {
        if (pixels.At(x, 50) != pixels.At(x - 1, 50)) changes.emplace_back(x, pixels.At(x, 50));
    }
    EXPECT_EQ(changes, (decltype(changes){{20, kYellow},
                                          {21, kBlue},
                                          {24, kYellow},
                                          {43, kRed},
                                          {99, kYellow},
                                          {117, kBlue},
                                          {120, kPage}}));
    EXPECT_EQ(pixels.At(30, 22), kBlue);
    EXPECT_EQ(pixels.At(30, 78), kBlue);

    // A width like this cannot be doubled or added to a coordinate within a LONG. The picture has
    // to vanish for lack of room and not come back through a wrapped sum.
    ASSERT_OK(view_->put_BorderWidth(LONG_MAX));
    EXPECT_EQ(DrawnAt(bounds).Count(kRed), 0u);
}

TEST_F(ViewerDrawing, ShowsThePictureThatTheViewTypeNames) {
    const auto product = MakePlainProduct();
    // The product is put again each time because a picture once built stays when only the view
    // type changes.
    const auto shown = [&](long viewType) {
        Require(view_->put_ViewType(viewType));
        Require(view_->put_Product(product.Get()));
        return Shown();
    };
    EXPECT_EQ(shown(ULDVIEW_PICTURE), kPage);
    ASSERT_OK(product->AddPicture(PictureFile(kYellow), PICTUREKIND_NONE));
    EXPECT_EQ(shown(ULDVIEW_PICTURE), kYellow);
    // The photo is added second and still wins, so the kind counts before the order.
    ASSERT_OK(product->AddPicture(PictureFile(kRed), PICTUREKIND_PHOTO));
    EXPECT_EQ(shown(ULDVIEW_PICTURE), kRed);

    ASSERT_OK(product->AddUserPicture(PictureFile(kGreen), 0));
    // None of these names a picture that the product has. 101 must stay last: it is the view type
    // still set when user picture 1 is added below.
    for (const long viewType : {LONG_MIN, -1L, 2L, 8L, 9L, 99L, LONG_MAX, 101L}) {
        EXPECT_EQ(shown(viewType), kPage) << viewType;
    }

    // What could not be built is tried again. What has been built stays until the next product.
    ASSERT_OK(product->AddUserPicture(PictureFile(kBlue), 1));
    EXPECT_EQ(Shown(), kBlue);
    ASSERT_OK(view_->put_ViewType(ULDVIEW_USERPICTURE));
    EXPECT_EQ(Shown(), kBlue);
    EXPECT_EQ(shown(ULDVIEW_USERPICTURE), kGreen);

    ASSERT_OK(view_->Clear());
    EXPECT_EQ(Shown(), kPage);
}

TEST_F(ViewerDrawing, ShowsTheDiagramOfTheLightThatStandsForTheProduct) {
    const auto drawn = [&] { return Pixels::OfView(view_.Get(), {64, 64}, kPage); };
    // The expected drawing comes from the same control. The polar diagram is loaded as a picture
    // file, and so is fitted and placed like any other picture.
    const auto diagramOf = [&](const ComPtr<IPhotometricObjModel>& distribution, const wchar_t* name) {
        com::Bytes png;
        Require(com::VariantArrayToBytes(
            Get(distribution, &IPhotometricObjModel::GetDiagram, DIAGRAMFORMAT_PNG, DIAGRAMTYPE_POLAR), png));
        Require(view_->LoadPictureFile(B(folder_.Write(name, std::string(png.begin(), png.end())))));
        return drawn();
    };
    const auto right = Distribution(300);
    const auto wrong = Distribution(470);
    const Pixels nothing = drawn();
    const Pixels diagram = diagramOf(right, L"right.png");
    // If the two curves looked alike, or the diagram left the page empty, the cases below could
    // not tell a right choice from a wrong one.
    ASSERT_FALSE(diagram == nothing || diagram == diagramOf(wrong, L"wrong.png"));

    const Item subItem{Light(right)};
    // The search settles on one light and goes no further: a light without a distribution gives
    // nothing, even beside an emergency light that has one, and so does a first item without
    // lights. Number2 decides which item is first, so 1 comes before 2 although it was added
    // later. A sub-item's light goes before that of the item itself.
    const struct {
        const char* name;
        std::vector<Item> items;
        const Pixels& expected;
    } cases[] = {
        {"its own", {{Light(right, {wrong}), Light(wrong)}, {Light(wrong)}}, diagram},
        {"of a lamp", {{Light(nullptr, {nullptr, right, wrong})}}, diagram},
        {"of an emergency light",
         {{.light = Light(wrong), .number2 = 2}, {.emergencyLight = Light(right)}},
         diagram},
        {"of a sub-item", {{.light = Light(wrong), .subItem = &subItem}}, diagram},
        {"no distribution", {{Light(nullptr, {nullptr}), Light(wrong)}}, nothing},
        {"no light in the first item", {{}, {Light(wrong)}}, nothing},
        {"no item", {}, nothing},
    };
    for (const auto& [name, items, expected] : cases) {
        const auto product = Create<IProductModel>(deployment::kProductClass);
        for (const Item& item : items) ASSERT_OK(product->AddDataItem(item.Make().Get()));
        // A new product also takes away what was shown before, so the cases can share one control,
        // even those that expect an empty page.
        ASSERT_OK(view_->put_Product(product.Get()));
        EXPECT_TRUE(drawn() == expected) << name;
    }
}

TEST_F(ViewerDrawing, KeepsAWindowOfItsOwnUpToDate) {
    ControlHost host;
    com::Make<PlainSite>(host.Window(), RECT{10, 10, 110, 50})->Show(view_.Get());
    const HWND window = WindowOf(view_.Get());
    ASSERT_NE(window, nullptr);

    for (const COLORREF color : {kRed, kGreen}) {
        // Clears any update still pending, so that the one found after the load comes from the
        // load.
        ValidateRect(window, nullptr);
        ASSERT_OK(view_->LoadPictureFile(PictureFile(color)));
        EXPECT_TRUE(GetUpdateRect(window, nullptr, FALSE));
        const Pixels pixels = Pixels::OfWindow(host.Window());
        // The room is 100 by 40, so the square picture becomes 40 by 40 and starts at 10 + 30 + 1
        // = 41. Column 60 lies in it and column 30 beside it.
        EXPECT_EQ(pixels.At(60, 30), color);
        EXPECT_NE(pixels.At(30, 30), color);
    }
    ASSERT_OK(view_->Clear());
    EXPECT_EQ(Pixels::OfWindow(host.Window()).Count(kGreen), 0u);
}

TEST_F(ViewerDrawing, ShowsWhatIsLoadedAndKeepsItWhenALoadFails) {
    const ErrorLogReader log;
    const auto product = MakePlainProduct({.articleId = 12});
    ASSERT_OK(product->AddPicture(PictureFile(kRed), PICTUREKIND_PHOTO));
    const std::wstring file = folder_ / L"spot.uld";
    ASSERT_OK(As<IPersistFile>(product)->Save(file.c_str(), FALSE));

    ControlHost host;
    host.Add(view_.Get(), {10, 10, 50, 50});
    const auto onScreen = [&] { return Pixels::OfWindow(host.Window()).At(30, 30); };
    ASSERT_OK(view_->put_ViewType(ULDVIEW_PICTURE));
    ASSERT_OK(view_->LoadFile(B(file)));
    EXPECT_EQ(onScreen(), kRed);

    // A null or empty name is refused without a line in the log, unlike the failures further down.
    EXPECT_HR(view_->LoadFile(nullptr), E_INVALIDARG);
    EXPECT_HR(view_->LoadPictureFile(B(L"")), E_INVALIDARG);
    EXPECT_EQ(log.Text(), "");
    // Which code a missing file gives is left open; the log must quote the one that was returned.
    const HRESULT missing = view_->LoadFile(B(folder_ / L"missing.uld"));
    EXPECT_TRUE(FAILED(missing));
    EXPECT_THAT(log.Text(),
                HasSubstr(fmt::format("CULDView::LoadFile failed with HRESULT 0x{:08X}", ULONG(missing))));
    EXPECT_HR(view_->LoadPictureFile(B(folder_.Write(L"text.png", "no picture"))), E_FAIL);
    EXPECT_THAT(log.Text(), HasSubstr("CULDView::LoadPictureFile failed with HRESULT 0x80004005"));
    EXPECT_THAT(log.Text(), HasSubstr("text.png"));

    // After four failed loads the picture, the product and the file name are still those of the
    // last good one.
    EXPECT_EQ(onScreen(), kRed);
    EXPECT_EQ(Get(As<IProduct>(Get(view_, &IULDView::get_Product)), &IProduct::get_ArticleID), 12);
    EXPECT_EQ(Get(view_, &IULDView2::get_Filename), file);
    EXPECT_EQ(Get(view_, &IULDView2::get_PictureFilename), L"");

    const std::wstring picture = folder_.Write(L"green.bmp", SolidBitmap(4, 4, kGreen));
    ASSERT_OK(view_->LoadPictureFile(B(picture)));
    EXPECT_EQ(onScreen(), kGreen);
    EXPECT_EQ(Get(view_, &IULDView2::get_PictureFilename), picture);
    // A picture loaded by itself takes the product's place, and asking for the product is then an
    // error.
    ComPtr<IDispatch> none;
    EXPECT_HR(view_->get_Product(&none), E_FAIL);
}

}  // namespace
}  // namespace vantrel::test
