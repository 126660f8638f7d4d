#include <olectl.h>

#include "com/dispatch_call.h"
#include "controls/hosted.h"
#include "support/control_persistence.h"

namespace vantrel::test {
namespace {

using Settings = std::vector<std::pair<const wchar_t*, std::wstring>>;

const Settings kCommon = {
    {L"Appearance", L"1"},     {L"AutoSize", L"-1"},       {L"BackColor", L"2147483653"},
    {L"BackStyle", L"2"},      {L"BorderColor", L"3"},     {L"BorderStyle", L"4"},
    {L"BorderVisible", L"-1"}, {L"BorderWidth", L"5"},     {L"DrawMode", L"6"},
    {L"DrawStyle", L"7"},      {L"DrawWidth", L"8"},       {L"Enabled", L"0"},
    {L"FillColor", L"9"},      {L"FillStyle", L"10"},      {L"ForeColor", L"11"},
    {L"MousePointer", L"12"},  {L"TabStop", L"-1"},        {L"Valid", L"-1"},
    {L"FontName", L"Arial"},   {L"FontSizePixel", L"-16"}, {L"FontWeight", L"700"},
};

TEST(Persistence, BringsBackTheExtentAndThePropertiesInEachOfTheThreeWays) {
    const std::pair<const CLSID&, Settings> controls[] = {
        {CLSID_DatabaseListBox, {{L"UseTabStops", L"0"}, {L"Text", L"text"}, {L"Caption", L"caption"}}},
        // These follow its Caption and Text, which it refuses because they are empty.
        {CLSID_DatabaseComboBox,
         {{L"ComboBoxType", L"1"}, {L"MaxTextLength", L"5"}, {L"AllowedChars", L"ab"}}},
        {CLSID_DatabaseEdit,
         {{L"EditType", L"3"},
          {L"MaxTextLength", L"5"},
          {L"AllowedChars", L"ab"},
          {L"Text", std::wstring(5000, L'ä')}}},
    };
    for (auto [id, settings] : controls) {
        settings.insert(settings.end(), kCommon.begin(), kCommon.end());
        const auto changed = Create<IDispatch>(id);
        for (const auto& [name, value] : settings)
            ASSERT_OK(com::PutProperty(changed.Get(), name, com::Variant(value))) << name;
        SIZE extent{1234, 567};
        ASSERT_OK(As<IOleObject>(changed)->SetExtent(DVASPECT_CONTENT, &extent));

        for (const Copy copy : kWaysToCopy) {
            const auto loaded = Create<IDispatch>(id);
            copy(changed, loaded);
            for (const auto& [name, value] : settings) EXPECT_EQ(TextOf(loaded, name), value) << name;
            extent = Get(As<IOleObject>(loaded), &IOleObject::GetExtent, DVASPECT_CONTENT);
            EXPECT_EQ(std::pair(extent.cx, extent.cy), std::pair(1234L, 567L));
            EXPECT_HR(As<IPersistStreamInit>(loaded)->IsDirty(), S_FALSE);

            // The size in points is loaded last, and is the coarser of the two.
            copy(Create<IDispatch>(id), loaded);
            EXPECT_EQ(TextOf(loaded, L"FontSizePixel"), L"-12");
            EXPECT_EQ(TextOf(loaded, L"BackColor"), L"16777215");
        }
    }
}

TEST(Persistence, KeepsTheStockFontAndPicture) {
    const auto edit = Create<IDatabaseEdit>(CLSID_DatabaseEdit);
    const auto font = Create<IFontDisp>(CLSID_StdFont);
    ASSERT_OK(com::PutProperty(font.Get(), L"Weight", com::Variant(FW_BOLD)));
    ASSERT_OK(edit->put_Font(font.Get()));
    ASSERT_OK(com::PutProperty(font.Get(), L"Weight", com::Variant(FW_THIN)));

    const B file(SourcePath(L"src/server/toolbox/database_edit.bmp"));
    ComPtr<IPictureDisp> picture;
    ASSERT_OK(OleLoadPicturePath(file, nullptr, 0, 0, IID_IPictureDisp, &picture));
    ASSERT_OK(edit->putref_Picture(picture.Get()));

    for (const Copy copy : kWaysToCopy) {
        const auto loaded = Create<IDatabaseEdit>(CLSID_DatabaseEdit);
        copy(edit, loaded);
        EXPECT_EQ(TextOf(As<IDispatch>(Get(loaded, &IDatabaseEdit::get_Font)), L"Weight"), L"700");
        EXPECT_EQ(TextOf(As<IDispatch>(Get(loaded, &IDatabaseEdit::get_Picture)), L"Width"),
                  TextOf(picture, L"Width"));
        EXPECT_EQ(TextOf(loaded, L"FontWeight"), L"400");
    }
}

TEST(Persistence, WritesABagInOrderAndReadsOneWithGaps) {
    const auto list = Create<IDispatch>(CLSID_DatabaseListBox);
    const auto bag = com::Make<Bag>();
    ASSERT_OK(As<IPersistPropertyBag>(list)->Save(bag.Get(), TRUE, TRUE));
    EXPECT_THAT(
        bag->names,
        testing::ElementsAre(L"_cx", L"_cy", L"Appearance", L"AutoSize", L"BackColor", L"BackStyle",
                             L"BorderColor", L"BorderStyle", L"BorderVisible", L"BorderWidth", L"Caption",
                             L"DrawMode", L"DrawStyle", L"DrawWidth", L"Enabled", L"FillColor", L"FillStyle",
                             L"ForeColor", L"HWND", L"MousePointer", L"TabStop", L"Text", L"Valid",
                             L"FontName", L"FontSizePixel", L"FontSizePoint", L"FontWeight", L"UseTabStops"));

    bag->values = {{L"BackColor", L"blue"}, {L"FontWeight", L"700"}};
    ASSERT_OK(As<IPersistPropertyBag>(list)->Load(bag.Get(), nullptr));
    EXPECT_EQ(TextOf(list, L"FontWeight"), L"700");
    EXPECT_EQ(TextOf(list, L"FontSizePixel"), L"-13");
}

TEST(Persistence, RefusesADamagedStreamAndChangesNothing) {
    const auto edit = Create<IDispatch>(CLSID_DatabaseEdit);
    const auto persistent = As<IPersistStreamInit>(edit);
    const auto cut = Saved(edit);
    ULARGE_INTEGER size = Get(persistent, &IPersistStreamInit::GetSizeMax);
    --size.QuadPart;
    ASSERT_OK(cut->SetSize(size));
    ASSERT_OK(com::PutProperty(edit.Get(), L"BackColor", com::Variant(7)));
    EXPECT_HR(persistent->Load(cut.Get()), STG_E_READFAULT);

    // In place of the first property, which follows the version and the extent.
    const auto loadWith = [&](VARTYPE type, const auto& data) {
        const auto stream = Saved(edit);
        Require(stream->Seek({.QuadPart = 12}, STREAM_SEEK_SET, nullptr));
        Require(stream->Write(&type, sizeof(type), nullptr));
        Require(stream->Write(&data, sizeof(data), nullptr));
        Require(stream->Seek({}, STREAM_SEEK_SET, nullptr));
        return persistent->Load(stream.Get());
    };
    EXPECT_HR(loadWith(VT_DISPATCH, CLSID_DatabaseListBox), E_ACCESSDENIED);
    EXPECT_HR(loadWith(VT_BSTR, 0xFFFFFFFE), STG_E_READFAULT);
    EXPECT_HR(loadWith(VT_BYREF | VT_I4, 1), DISP_E_BADVARTYPE);
    EXPECT_EQ(TextOf(edit, L"BackColor"), L"7");
}

}  // namespace
}  // namespace vantrel::test
