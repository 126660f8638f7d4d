// Makes every database call of a change fail in its turn. The change must then say that it failed and leave
// the rows alone, or have happened.

#include <set>

#include "com/text.h"
#include "frame/lamp_selection_data.h"
#include "luminaire/writer/open_catalogue.h"
#include "luminaire/writer/version_queries.h"
#include "support/ado_calls.h"

namespace vantrel::test {
namespace {

constexpr long kArticle = 4711;

// What a relational catalogue may store an article without.
const std::vector<std::string> kOptional = {
    "*ArticleNo[*",    "*ArticleName[*", "Family[*",      "Assortment[*", "*Picture[*",   "MountingType*",
    "*UserProperty[*", "*.Rotation[*",   "*Maintenance*", "*.Spectrum*",  "*.Selection[*"};

// The smallest product that has a row in every table. The versions differ in each of the article's own rows,
// and have the same lamp name and assortment, so that some shared rows are found and some added.
Product MakeVersion(int version) {
    const Product product = MakePlainProduct({.timeStamp = version, .seed = version});
    const B text(L"Version " + std::to_wstring(version));
    const double number = version;
    const long wavelength = 555;
    const ScratchFolder folder;
    const B picture(folder.Write(L"picture.bmp", SolidBitmap(2, 2, version)));

    Require(product->put_Family(kBritishEnglish, text));
    Require(product->put_Assortment(kBritishEnglish, B(L"Indoor")));
    Require(product->put_MountingTypes(version));
    Require(product->AddPicture(picture, PICTUREKIND_PHOTO));
    Require(product->AddUserPicture(picture, version));
    Require(As<IProductExtras>(product)->SetUserProperty(B(L"Colour"), kGerman, B(L"Farbe"), text));

    const auto item = ItemOf(product);
    Require(item->put_ArticleName(kBritishEnglish, text));
    Require(item->put_RotationRecord(0, {1, number, 0, 0, 0}));
    Require(item->SetUserProperty(B(L"Weight"), kGerman, B(L"Gewicht"), text));

    const auto light = LightOf(product);
    Require(light->SetMaintenanceFactorAxis(1, &number));
    Require(light->put_LampSelectionRecords(LampSelectionsToVariant({{{1, L"T5", version, L"", L"", L""}}})));

    const auto lamp = LampOf(product);
    Require(lamp->SetLampMaintenanceAxis(1, &number));
    Require(lamp->SetSpectrumValues(1, &wavelength, &number));
    Require(As<ILampSpectrum>(lamp)->put_SpectrumName(B(L"Warm")));
    return product;
}

// Lacking something is not the same as having it wrong.
Description WithoutEmptyValues(Description description) {
    std::erase_if(description, [](const auto& line) { return line.second.empty() || line.second == "0"; });
    return description;
}

// The calls that one test makes fail.
struct Share {
    const char* name;
    Kind kind;
    int firstCall = 1;
    int step = 1;
    // Saves the version that is there once more, where the catalogue's own query passes over it.
    bool again = false;
};

using Tables = std::map<std::wstring, std::vector<std::wstring>>;

class FaultSweep : public testing::TestWithParam<Share> {
protected:
    FaultSweep() {
        if (GetParam().again) catalogue_.Execute(kOlderBeforeTheTimeStamp);
        EXPECT_EQ(catalogue_.Save(MakePlainProduct({.articleId = 1})), SaveStatus::kAdded);
        EXPECT_EQ(catalogue_.Save(MakeVersion(1)), SaveStatus::kAdded);
        rows_ = catalogue_.Dump();
        file_ = ReadWholeFile(catalogue_.Path());
    }

    // `change` tells whether it succeeded, and `check` looks at the catalogue if so.
    void Sweep(const auto& change, const auto& check) {
        int failures = 0;
        for (int nth = GetParam().firstCall; !HasFailure(); nth += GetParam().step) {
            bool succeeded = false;
            std::wstring failedCall;
            {
                AdoCalls calls;
                calls.FailNth(nth);
                succeeded = change();
                failedCall = calls.FailedCall();
            }
            SCOPED_TRACE(testing::Message() << "call " << nth << ", " << failedCall);
            // Dump has a connection of its own, and would not see what an open transaction holds.
            EXPECT_TRUE(FAILED(catalogue_.database.RollbackTrans())) << "a transaction was left open";
            if (failedCall.empty()) {
                EXPECT_TRUE(succeeded);
                break;
            }
            if (succeeded) {
                check();
                Restore();
            } else {
                ++failures;
                EXPECT_EQ(catalogue_.Dump(), rows_);
            }
        }
        EXPECT_GT(failures, 10);
    }

    void Restore() {
        WriteWholeFile(catalogue_.Path(), file_);
        Require(catalogue_.database.OpebMDBFile(catalogue_.Path(), kBritishEnglish));
    }

    OpenCatalogue catalogue_{GetParam().kind};
    Tables rows_;
    std::string file_;
};

using SaveSweep = FaultSweep;
using RemovalSweep = FaultSweep;

// A save into tables makes about a thousand calls, which are shared out so that tests can run side by side.
constexpr Share kSaves[] = {{"Image", Kind::kImage},
                            {"Relational1", Kind::kRelational, 1, 4},
                            {"Relational2", Kind::kRelational, 2, 4},
                            {"Relational3", Kind::kRelational, 3, 4},
                            {"Relational4", Kind::kRelational, 4, 4},
                            {"ImageAgain", Kind::kImage, 1, 1, true},
                            {"RelationalAgain1", Kind::kRelational, 1, 2, true},
                            {"RelationalAgain2", Kind::kRelational, 2, 2, true}};
constexpr Share kRemovals[] = {{"Image", Kind::kImage}, {"Relational", Kind::kRelational}};
constexpr auto kShareName = [](const auto& test) { return test.param.name; };

INSTANTIATE_TEST_SUITE_P(, SaveSweep, testing::ValuesIn(kSaves), kShareName);
INSTANTIATE_TEST_SUITE_P(, RemovalSweep, testing::ValuesIn(kRemovals), kShareName);

TEST_P(SaveSweep, ReplacesTheArticleOrChangesNothing) {
    const int version = GetParam().again ? 1 : 2;
    const Product product = MakeVersion(version);
    ASSERT_EQ(catalogue_.Save(product), SaveStatus::kReplaced);
    std::set<Tables> checked{catalogue_.Dump()};
    const Description whole = catalogue_.Read(kArticle);
    ASSERT_EQ(whole.at("TimeStamp"), std::to_string(version));
    Restore();

    Sweep(
        [&] {
            SaveStatus status{};
            const HRESULT result = SaveProductToDatabase(catalogue_.context, *product.Get(), status);
            EXPECT_TRUE(status == SaveStatus::kFailed || (status == SaveStatus::kReplaced && result == S_OK));
            return status == SaveStatus::kReplaced;
        },
        [&] {
            if (!checked.insert(catalogue_.Dump()).second) return;
            ASSERT_EQ(GetParam().kind, Kind::kRelational) << "nothing of a stored image is optional";
            const Description read = catalogue_.Read(kArticle);
            EXPECT_EQ(Differences(whole, read, kOptional), "");
            EXPECT_THAT(WithoutEmptyValues(read), testing::IsSubsetOf(WithoutEmptyValues(whole)));
        });
}

TEST_P(RemovalSweep, RemovesTheArticleOrChangesNothing) {
    const auto remove = [&] { return SUCCEEDED(RemoveProductFromDatabase(kArticle, catalogue_.context)); };
    ASSERT_TRUE(remove());
    ASSERT_THAT(catalogue_.Rows(L"SELECT ArticleID FROM Product"), testing::ElementsAre(L"1"));
    const auto without = catalogue_.Dump();
    Restore();
    Sweep(remove, [&] { EXPECT_EQ(catalogue_.Dump(), without); });
}

TEST(FailedSave, ShowsInTheStatusAloneOnceTheWriteHasBegun) {
    OpenCatalogue catalogue;
    const Product product = MakePlainProduct();
    ASSERT_EQ(catalogue.Save(product), SaveStatus::kAdded);
    const std::pair<const wchar_t*, HRESULT> kCases[] = {{L"Command.Execute Find_Newer", E_FAIL},
                                                         {L"Command.Execute Find_Older", E_FAIL},
                                                         {L"Recordset.Delete", E_FAIL},
                                                         {L"Recordset.Update", S_OK},
                                                         {L"Connection.CommitTrans", S_OK}};
    for (const auto& [call, result] : kCases) {
        AdoCalls calls;
        calls.Fail(call);
        SaveStatus status{};
        EXPECT_HR(SaveProductToDatabase(catalogue.context, *product.Get(), status), result) << call;
        EXPECT_EQ(status, SaveStatus::kFailed) << call;
    }
}

// The sweep lets any failure end a save. These tables hold what a luminaire can do without, so a failure
// there must cost the article that alone.
TEST(FailedSave, PassesOverWhatIsOptional) {
    const Product product = MakeVersion(1);
    const auto saveAndRead = [&](const std::wstring& failingTable) {
        OpenCatalogue catalogue;
        AdoCalls calls;
        if (!failingTable.empty()) calls.Fail(L"Recordset.Open SELECT * FROM [" + failingTable + L"]");
        EXPECT_EQ(catalogue.Save(product), SaveStatus::kAdded);
        EXPECT_EQ(calls.FailedCall().empty(), failingTable.empty());
        return catalogue.Read(kArticle);
    };
    const Description whole = saveAndRead(L"");
    for (const std::wstring table :
         {L"ProductText", L"Picture", L"PossibleMountingTypes", L"UserPicture", L"ProductUserProperty",
          L"ProductUserPropertyText", L"PossibleProductUserProperties", L"DataItemText", L"DataItemRotation",
          L"DataItemUserProperty", L"DataItemUserPropertyText", L"PossibleDataItemUserProperties",
          L"LightEmittingObjMF", L"PossibleLightEmittingObjMF", L"LampSelectionData",
          L"PossibleLampSelectionData", L"LampMF", L"PossibleLampMF", L"Spectrum"}) {
        SCOPED_TRACE(com::ToNarrow(table));
        EXPECT_EQ(Differences(whole, saveAndRead(table), kOptional), "");
    }
}

}  // namespace
}  // namespace vantrel::test
