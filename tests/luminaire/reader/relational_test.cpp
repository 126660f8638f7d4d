#include <span>

#include <fmt/xchar.h>

#include "com/text.h"
#include "database/database_base.h"
#include "luminaire/reader/product_reader.h"
#include "luminaire/reader/sample_article.h"
#include "support/ado_calls.h"
#include "support/assertions.h"
#include "support/catalogue.h"
#include "support/error_log_reader.h"
#include "support/objects.h"
#include "support/product_description.h"
#include "support/registered_manufacturer.h"
#include "support/sample_product.h"

namespace vantrel::test {
namespace {

using testing::AllOf;
using testing::AnyOf;
using testing::HasSubstr;

constexpr HRESULT kNotFound = HRESULT_FROM_WIN32(ERROR_NOT_FOUND);
constexpr long kGerman = 1031, kFrench = 1036;
const std::string kLight = "Item[0].Light[0].", kLamp = kLight + "Lamp[0].";

constexpr const wchar_t* kVersionedQueries[] = {L"Get_Product",
                                                L"Get_Product_MountingTypes",
                                                L"Get_Product_Text",
                                                L"Get_Product_DataItems",
                                                L"Get_DataItem_Text",
                                                L"Get_DataItem_LightEmittingObjs",
                                                L"Get_LightEmittingObj_LampDatas"};

class Relational : public testing::Test {
protected:
    Relational() {
        catalogue_.Execute(kSampleArticle);
        WriteWholeFile(maker_.LvkFolder() + L"\\a.ldt", SmallEulumdat("File"));
        WriteWholeFile(maker_.PictureFolder() + L"\\photo.bmp", SolidBitmap(1, 1, 0));
        WriteWholeFile(maker_.MacroFolder() + L"\\p.m4d", "product");
        WriteWholeFile(maker_.MacroFolder() + L"\\d.m3d", "item");
    }

    HRESULT Read(long articleId = 7, long language = kGerman) {
        return creator_->CreateFromDatabase(B(maker_.Name()), articleId, language, 0, &product_);
    }

    Description Described(long language = kGerman) {
        Require(Read(7, language));
        return Describe(product_);
    }

    // In a table that has the column LDCData.
    void StorePhotometry(std::wstring_view table, std::string_view text) {
        catalogue_.Execute(fmt::format(L"UPDATE {} SET LDCData = '{}'", table, com::ToWide(text)));
    }

    void KeepVersionsUpTo(int version) {
        for (const wchar_t* query : kVersionedQueries) catalogue_.DropVersionsAbove(query, version);
    }

    const RegisteredManufacturer maker_{L"Corvella"};
    const Catalogue catalogue_{Catalogue::Kind::kRelational, maker_.DatabasePath()};
    const ComPtr<IULDCreator4> creator_ = Create<IULDCreator4>(CLSID_ULDCreator);
    ComPtr<IDispatch> product_;
};

TEST_F(Relational, EveryVersionOfEveryQueryGivesItsColumnsAndNoOthers) {
    const std::pair<std::string, std::span<const SampleValue>> levels[] = {
        {"", kSampleProduct}, {"Item[0].", kSampleDataItem}, {kLight, kSampleLight}, {kLamp, kSampleLamp}};
    StorePhotometry(L"LampData", SmallEulumdat("Lamp"));

    for (int version = 6; version >= 1; --version) {
        SCOPED_TRACE(version);
        KeepVersionsUpTo(version);
        Description found = Described();
        EXPECT_EQ(found.contains(kLamp + "Photometry.Data"), version == 6);
        if (version == 2 || version == 3) {
            // They take the wildcard for the language, and so find the lamps in one that has no lamp names.
            Description french = Described(kFrench);
            for (const auto& [path, value, since] : kSampleLamp) {
                if (version >= since) {
                    EXPECT_EQ(french[kLamp + path], value) << "in French: " << path;
                }
            }
        }
        for (const auto& [prefix, values] : levels) {
            for (const auto& [path, value, since] : values) {
                const std::string& line = found[prefix + path];
                const std::string withoutDigest = line.substr(0, line.find(','));
                if (version >= since) {
                    EXPECT_EQ(withoutDigest, value) << prefix << path;
                } else {
                    EXPECT_THAT(line, AnyOf("", "0", "0 0 0")) << prefix << path;
                }
            }
        }
    }
}

TEST_F(Relational, TheOldestRowsHaveTextsInTheLanguageOfTheReadOrElseInAnyOther) {
    KeepVersionsUpTo(1);
    for (const wchar_t* query :
         {L"Get_Product_Text", L"Get_Product_Pictures", L"Get_Product_UserPictures", L"Get_DataItem_Text",
          L"Get_Product_UserProperties", L"Get_DataItem_UserProperties", L"Get_DataItem_Rotation",
          L"Get_LightEmittingObj_MaintenanceFactors", L"Get_LightEmittingObj_LampSelectionData"}) {
        catalogue_.DropVersionsAbove(query, 0);
    }

    Description english = Described(2057);
    EXPECT_EQ(english["ArticleName[2057]"], "name");
    EXPECT_EQ(english[kLamp + "LampName[2057]"], "lamp");
    EXPECT_EQ(english["ArticleName[1031]"], "");

    const Description german = {
        {"Family", "Familie"},         {"Assortment", "Sortiment"},
        {"ArticleNo", "Nr"},           {"ArticleName", "Name"},
        {"OrderNo", "Bestell"},        {"Description", "Text"},
        {"Item[0].ArticleNo", "D-Nr"}, {"Item[0].ArticleName", "D-Name"},
        {"Item[0].OrderNo", ""},       {"Item[0].Description", "D-Text"},
        {kLamp + "LampName", "Lampe"}, {kLamp + "LampColor", "warm"},
    };
    Description french = Described(kFrench);
    for (const auto& [path, text] : german) EXPECT_EQ(french[path + "[1036]"], text) << path;
}

TEST_F(Relational, ANewQueryWithoutRowsFallsBackToTheOldestAndItsColumns) {
    for (const wchar_t* query :
         {L"Get_Product3", L"Get_Product_DataItems4", L"Get_LightEmittingObj_LampDatas6"}) {
        catalogue_.Execute(
            fmt::format(L"DROP PROCEDURE {0}; CREATE PROCEDURE {0} (pID LONG) AS SELECT * FROM Product WHERE "
                        L"ArticleID = -pID",
                        query));
    }
    Description found = Described();
    EXPECT_EQ(found["ProductNumber1"], "101");
    EXPECT_EQ(found["ProductString1"], "");
    EXPECT_EQ(found["Item[0].DataItemNumber3"], "212");
    EXPECT_EQ(found["Item[0].DataItemNumber4"], "0");
    EXPECT_EQ(found[kLamp + "Flux"], "2400");

    catalogue_.Execute(L"DELETE FROM DataItem");
    EXPECT_FALSE(Described().contains("Item[0].DataItemID"));
}

TEST_F(Relational, FailsWithoutTheArticleOrAQueryThatItNeedsButNotForTheOthers) {
    const auto before = catalogue_.Dump();
    EXPECT_HR(Read(8), kNotFound);

    const std::pair<const wchar_t*, HRESULT> queries[] = {
        {L"Get_Product3", E_ABORT},
        {L"Get_Product_MountingTypes2", E_ABORT},
        {L"Get_Product_DataItems4", E_ABORT},
        {L"Get_DataItem_LightEmittingObjs5", E_ABORT},
        {L"Get_LightEmittingObj_LampDatas6", E_ABORT},
        {L"Get_Product_Text2", S_OK},
        {L"Get_LampData_Text", S_OK},
        {L"Get_LampData_MaintenanceFactors", S_OK},
    };
    for (const auto& [query, result] : queries) {
        AdoCalls calls;
        calls.Fail(std::wstring(L"Command.Execute ") + query, 1, E_ABORT);
        EXPECT_HR(Read(), result) << query;
        EXPECT_EQ(product_ != nullptr, result == S_OK) << query;
        EXPECT_NE(calls.FailedCall(), L"") << query;
    }
    EXPECT_EQ(catalogue_.Dump(), before);

    catalogue_.DropVersionsAbove(L"Get_Product_MountingTypes", 0);
    EXPECT_HR(Read(), 0x800A0CC1);
}

TEST_F(Relational, PhotometryInTheRowIsTakenInPlaceOfTheFile) {
    const std::string ofFile = Described()[kLight + "Photometry.Data"];
    catalogue_.Execute(L"UPDATE LightEmittingObj SET PhotometryFile = 'gone.ldt'");
    StorePhotometry(L"LightEmittingObj", SmallEulumdat("In the row"));
    Description found = Described();
    EXPECT_NE(found.at(kLight + "Photometry.Data"), ofFile);
    EXPECT_EQ(found[kLight + "Photometry.PhotometricFileName"], "gone.ldt");
    EXPECT_EQ(found[kLight + "Photometry.PhotometricValue1"], "327");
    EXPECT_EQ(found[kLamp + "Flux"], "2400");
    EXPECT_FALSE(found.contains(kLight + "Lamp[1].Flux"));

    // What cannot be loaded costs only itself.
    StorePhotometry(L"LightEmittingObj", "damaged");
    StorePhotometry(L"LampData", "damaged");
    catalogue_.Execute(L"UPDATE Spectrum SET Data = 'damaged'");
    found = Described();
    EXPECT_FALSE(found.contains(kLight + "Photometry.Data") || found.contains(kLamp + "Photometry.Data"));
    EXPECT_EQ(found[kLight + "LightEmittingObjValue12"], "326");
    EXPECT_EQ(found.at(kLamp + "SpectrumName"), "");
}

TEST_F(Relational, APhotometryFileThatCannotBeLoadedEndsTheReadAndIsLogged) {
    WriteWholeFile(maker_.LvkFolder() + L"\\damaged.ldt", "damaged");
    WriteWholeFile(maker_.LvkFolder() + L"\\damaged.xml", "damaged");
    constexpr HRESULT kMissing = HRESULT_FROM_WIN32(ERROR_FILE_NOT_FOUND);
    constexpr HRESULT kDamaged = HRESULT_FROM_WIN32(ERROR_INVALID_DATA);
    const std::tuple<const char*, HRESULT, const char*> kCases[] = {
        {"gone.ldt", kMissing, "LightEmittingObj::LoadFile"},
        {"damaged.ldt", kDamaged, "LightEmittingObj::LoadFile"},
        {"damaged.xml", kDamaged, "PhotometricObj::LoadFile"},
        {"b.XML", kMissing, "PhotometricObj::LoadFile"}};
    for (const auto& [file, result, context] : kCases) {
        const ErrorLogReader log;
        catalogue_.Execute(
            fmt::format(L"UPDATE LightEmittingObj SET PhotometryFile = '{}'", com::ToWide(file)));
        EXPECT_HR(Read(), result) << file;
        EXPECT_THAT(log.Text(), AllOf(HasSubstr(fmt::format("{} failed with HRESULT 0x{:08X}", context,
                                                            static_cast<unsigned long>(result))),
                                      HasSubstr(std::string("lvk\\") + file)));
    }

    WriteWholeFile(maker_.LvkFolder() + L"\\b.XML", R"(<?xml version="1.0"?><Photometry/>)");
    Description found = Described();
    EXPECT_EQ(found[kLight + "Photometry.PhotometricFileName"], "b.XML");
    EXPECT_EQ(found[kLight + "Photometry.PhotometricValue1"], "327");
}

TEST_F(Relational, WithoutFoldersPhotometryLiesBesideTheCatalogueAndLongKeysStayWhole) {
    const std::wstring folder = catalogue_.Path().substr(0, catalogue_.Path().rfind(L'\\'));
    WriteWholeFile(folder + L"\\LVK\\beside.ldt", SmallEulumdat("Beside"));
    const std::wstring name(400, L'k');
    catalogue_.Execute(
        fmt::format(LR"(UPDATE LightEmittingObj SET PhotometryFile = 'beside.ldt';
            UPDATE Product SET ModelFile = '{0}\p.m4d';
            UPDATE DataItem SET ModelFile = '{0}\d.m3d';
            INSERT INTO Product (ArticleID) VALUES (8);
            DROP PROCEDURE Get_Product_UserProperties;
            CREATE PROCEDURE Get_Product_UserProperties (pArticleID LONG) AS
            SELECT [Value] AS Name, LfdNr, LangID FROM PossibleProductUserProperties WHERE ArticleID = pArticleID;
            UPDATE PossibleProductUserProperties SET [Value] = '{1}')",
                    maker_.MacroFolder(), name));

    CDatabaseBase database;
    ASSERT_OK(database.OpebMDBFile(catalogue_.Path(), kGerman));
    const ProductReadContext context{database, L"", L"", L""};
    ComPtr<IProductModelDb> first, second;
    ASSERT_OK(ReadProductFromDatabase(context, 7, kGerman, first));
    ASSERT_OK(ReadProductFromDatabase(context, 8, kGerman, second));

    Description found = Describe(first);
    EXPECT_EQ(found[kLight + "Photometry.PhotometricFileName"], "beside.ldt");
    EXPECT_TRUE(found.contains("Model"));
    EXPECT_FALSE(found.contains("Item[0].Model"));
    EXPECT_TRUE(found.contains("UserProperty[" + com::ToNarrow(name) + ".0][de]"));
    EXPECT_EQ(Get(second, &IProduct::get_ArticleID), 8);
}

}  // namespace
}  // namespace vantrel::test
