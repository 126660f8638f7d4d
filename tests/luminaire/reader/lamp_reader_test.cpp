#include "luminaire/reader/lamp_reader.h"

#include "com/text.h"
#include "database/database_base.h"
#include "support/assertions.h"
#include "support/catalogue.h"
#include "support/objects.h"
#include "support/product_description.h"
#include "support/sample_product.h"

namespace vantrel::test {
namespace {

// Most columns of lamp 77 hold 100 more than their position in Get_Lamp.
class LampReader : public testing::Test {
protected:
    LampReader() {
        catalogue_.Execute(
            LR"(
            INSERT INTO Lamp VALUES (77, 100, 101, NULL, NULL, 104, NULL, NULL, 107, 's8', 's9', 110, 111, 112,
                113, 114, 115, 116, 117, 118, 119, 's20', 121, 's22', 123, 124, 125, 126, 127, 128, 129);
            INSERT INTO LampText VALUES (77, 1031, 'no', 'name', 'about');
            INSERT INTO ColorText VALUES (125, 2057, 'warm');
            INSERT INTO MaintenanceFactor VALUES (77, 1000, 0.9, 0.8);
            INSERT INTO MaintenanceFactor VALUES (77, 2000, 0.7, 0.6);
            INSERT INTO Spectrum VALUES (77, 380, 0.5);
            INSERT INTO Spectrum VALUES (77, 400, 1.5))");
        Require(database_.OpebMDBFile(catalogue_.Path(), 0));
    }

    HRESULT Build(long lampId, std::wstring_view controlGear = L"") {
        context_.lampData.Reset();
        return BuildLampDataFromDatabase(lampId, context_, 2, controlGear);
    }

    Description Read(long lampId, std::wstring_view controlGear = L"") {
        Require(Build(lampId, controlGear));
        return Describe(context_.lampData);
    }

    const Catalogue catalogue_{Catalogue::Kind::kLamps};
    const ScratchFolder folder_;
    CDatabaseBase database_;
    LampReadContext context_{L"Lumora", database_, LR"(C:\Pictures)", folder_.Path()};
};

TEST_F(LampReader, PutsEveryColumnIntoItsProperty) {
    Description expected = {
        {"NrLamps", "2"},
        {"Flux", "226"},
        {"Load", "111"},
        {"TotalLoad", "222"},
        {"ColorRenderingIndex", "115"},
        {"LampDataValue1", "114"},
        {"LampDataValue2", "101"},
        {"LampDataValue3", "0"},
        {"LampDataNumber1", "129"},
        {"LampDataNumber2", "0"},
        {"LampName[1031]", "name"},
        {"LampColor[2057]", "warm"},
        {"LampMaintenanceAxis", "1000 2000"},
        {"LampMaintenanceSeries1", "0.9 0.7"},
        {"LampMaintenanceSeries2", "0.8 0.6"},
        {"Spectrum", "380 400: 0.5 1.5"},
        {"SpectrumName", ""},
    };
    const Description own = {
        {"ArticleNo[1031]", "no"},  {"ArticleName[1031]", "name"}, {"Description[1031]", "about"},
        {"LampDataFlag1", "1"},     {"ControlGear", ""},           {"ControlGearNumber", "0"},
        {"PictureFile", ""},        {"LampDataString1", "Lumora"}, {"LampDataString2", "s8"},
        {"LampDataString3", "s9"},  {"LampDataString4", "s20"},    {"LampDataString5", "s22"},
        {"LampDataNumber3", "77"},  {"LampDataNumber4", "100"},    {"LampDataNumber5", "110"},
        {"LampDataNumber6", "123"}, {"LampDataNumber7", "124"},    {"LampDataValue4", "112"},
        {"LampDataValue5", "127"},  {"LampDataValue6", "128"},     {"LampDataValue7", "104"},
        {"LampDataValue8", "116"},  {"LampDataValue9", "117"},     {"LampDataValue10", "118"},
        {"LampDataValue11", "119"}, {"LampDataValue12", "121"},    {"LampDataValue13", "126"},
    };
    for (const auto& [name, value] : own) expected["LampDatabase." + name] = value;
    EXPECT_EQ(Differences(expected, Read(77, L"ignored"), {"*.Picture"}), "");

    catalogue_.Execute(L"DROP PROCEDURE Get_Text; DROP PROCEDURE Get_MaintenanceFactors");
    ASSERT_OK(database_.OpebMDBFile(catalogue_.Path(), 0));
    EXPECT_EQ(Differences(expected, Read(77), {"*.Picture", "*[1031]", "LampMaintenance*"}), "");

    EXPECT_HR(Build(78), HRESULT_FROM_WIN32(ERROR_NOT_FOUND));
    EXPECT_FALSE(context_.lampData);
}

TEST_F(LampReader, ALampWithControlGearsIsReadWithOneOfThem) {
    catalogue_.Insert(L"ControlGear", {{77, L"DALI", 3.0, 31}, {77, L"EVG", 5.0, 32}});
    const auto gear = [&](const wchar_t* type) {
        Description lamp = Read(77, type);
        return lamp["LampDatabase.ControlGear"] + ' ' + lamp["LampDatabase.ControlGearNumber"] + ' ' +
               lamp["TotalLoad"];
    };
    EXPECT_EQ(gear(L"EVG"), "EVG 32 227");
    EXPECT_EQ(gear(L""), "DALI 31 225");
    EXPECT_HR(Build(77, L"KVG"), HRESULT_FROM_WIN32(ERROR_NOT_FOUND));
}

TEST_F(LampReader, PhotometryAndPictureComeFromTheRowOrFromFiles) {
    const std::string photometry = SmallEulumdat("Lamp");
    folder_.Write(L"lamp.ldt", photometry);
    catalogue_.Insert(L"Lamp (LampID, PhotometryFile, LDCData, PictureFile, Picture)",
                      {{1, L"lamp.ldt", com::ToWide(photometry), {}, jet::Bytes{1, 2, 3}},
                       {2, L"lamp.ldt", L"damaged", L"lamp.jpg"},
                       {3, L"lamp.ldt"},
                       {4, L"missing.ldt", L"damaged"}});

    Description fromRow = Read(1), fromFiles = Read(2);
    EXPECT_EQ(fromRow.at("Photometry.PhotometricFileName"), "");
    EXPECT_THAT(fromRow["LampDatabase.Picture"], testing::StartsWith("3 bytes"));
    EXPECT_EQ(fromRow["LampDatabase.PictureFile"], "");
    EXPECT_EQ(fromFiles["Photometry.PhotometricFileName"], "lamp.ldt");
    EXPECT_EQ(fromFiles["LampDatabase.PictureFile"], R"(C:\Pictures\lamp.jpg)");
    EXPECT_EQ(Read(3)["Photometry.PhotometricFileName"], "lamp.ldt");
    EXPECT_FALSE(Read(4).contains("Photometry.Data"));
}

}  // namespace
}  // namespace vantrel::test
