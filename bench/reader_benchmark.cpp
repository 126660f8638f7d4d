// Reading an article: against the bare calls, and from a large catalogue against a small one.

#include <fmt/format.h>

#include "bench/benchmark.h"
#include "com/text.h"
#include "com/variant_array.h"
#include "support/catalogue.h"
#include "support/objects.h"
#include "support/registered_manufacturer.h"
#include "support/sample_product.h"

namespace vantrel::bench {
namespace {

using namespace test;

constexpr long kEnglish = 2057;
// Must not exceed the smallest catalogue, which has the ids 1 to 100; otherwise there would be
// nothing to read.
constexpr long kArticle = 50;

// Gives the table a row for each of the ids from 1 to `count`.
void Fill(const Catalogue& catalogue, std::wstring_view table, long count, auto makeRow) {
    std::vector<jet::Row> rows;
    for (long id = 1; id <= count; ++id) rows.push_back(makeRow(id));
    catalogue.Insert(table, rows);
}

// The article that is read is `product`; all others are plain.
void FillWithImages(const Catalogue& catalogue, long count, const ComPtr<IProductModelDb>& product) {
    // Both products are turned into bytes once and then reused, as saving one for each of 10,000
    // rows would make the filling slow.
    com::Bytes image, plain;
    Require(com::VariantArrayToBytes(Get(product, &IProductModel::SaveToVariant), image));
    Require(com::VariantArrayToBytes(Get(MakePlainProduct(), &IProductModel::SaveToVariant), plain));
    Fill(catalogue, L"ULD", count, [&](long id) { return jet::Row{id, id == kArticle ? image : plain}; });
    // The row has the article's id in all three id columns, and the language that Reading asks
    // for.
    Fill(catalogue, L"[_SearchData]", count, [](long id) { return jet::Row{id, id, id, kEnglish}; });
}

// Each article has a data item, a light-emitting object and a lamp of its own, which all have its id.
void FillWithRows(const Catalogue& catalogue, long count) {
    // Puts the article's id into the first `ids` columns and `rest` after them. For article 7, an
    // `ids` of 2 with a `rest` of {2} gives the row {7, 7, 2}.
    const auto fill = [&](std::wstring_view table, size_t ids, const jet::Row& rest = {}) {
        Fill(catalogue, table, count, [&](long id) {
            // The parentheses matter: this is `ids` copies of `id`, whereas braces would make a
            // row of the two values.
            jet::Row row(ids, id);
            row.insert(row.end(), rest.begin(), rest.end());
            return row;
        });
    };
    fill(L"Product (ArticleID, FamilyID, AssortmentID)", 3);
    for (const wchar_t* texts :
         {L"ProductText", L"Family", L"Assortment", L"DataItemText", L"LampName", L"LampColor"}) {
        // These tables share one layout: the id, the language and a text, so article 7 gets {7,
        // 2057, "Text"}.
        fill(texts, 1, {kEnglish, L"Text"});
    }
    fill(L"PossibleMountingTypes", 1, {4});
    fill(L"DataItem", 2);
    fill(L"LightEmittingObj (LightEmittingObjID, DataItemID, LDCData)", 2,
         {com::ToWide(SmallEulumdat("Spot"))});
    fill(L"PossibleEquipment", 2);
    fill(L"StdEquipment (StdEquipmentID, LampDataID, NrLamps)", 2, {2});
    fill(L"LampData (LampDataID, LampNameID, LampColorID)", 3);
}

// The result holds `maker` by reference, so the manufacturer must outlive it. The creator is made
// here, once, and its creation is not part of the measured time.
std::function<void()> Reading(const RegisteredManufacturer& maker) {
    return [&maker, creator = Create<IULDCreator4>(CLSID_ULDCreator)] {
        Get(creator, &IULDCreator::CreateFromDatabase, B(maker.Name()), kArticle, kEnglish, 0);
    };
}

// The least that a read takes: connect, run the stored procedure with the article's id, take the
// image from the first column and load it into a new product. The connection is opened and closed
// in each call, and so counts.
void ReadWithBareCalls(const Catalogue& catalogue) {
    const auto connection = catalogue.Connect();
    const auto command = Create<ado::Command>(ado::kCommandClass);
    Require(command->putref_ActiveConnection(connection.Get()));
    Require(command->put_CommandText(B(L"Get_ULD")));
    const auto id = Get(command, &ado::Command::CreateParameter, B(L""), adInteger, adParamInput,
                        sizeof(long), com::Variant(kArticle));
    // The parameter must be in the command's collection before Execute, which passes on what it
    // finds there.
    Require(Get(command, &ado::Command::get_Parameters)->Append(id.Get()));
    const auto rows = Get(command, &ado::Command::Execute, nullptr, nullptr, adCmdStoredProc);
    // A recordset that has just been opened stands on its first row, so no move is needed.
    const auto field = Get(Get(rows, &ado::Recordset::get_Fields), &ado::Fields::get_Item, com::Variant(0));
    com::Variant image = Get(field, &ado::Field::get_Value);
    Require(Create<IProductModel>(deployment::kProductClass)->LoadFromVariant(&image));
    Require(connection->Close());
}

BENCHMARK(ReadStoredImage) {
    const RegisteredManufacturer maker(L"Corvella");
    // The catalogue lies at the manufacturer's own database path, so that Reading, which goes by
    // the name, and the bare calls read the same file.
    const Catalogue catalogue(Catalogue::Kind::kImage, maker.DatabasePath());
    FillWithImages(catalogue, 100, MakeFullProduct());
    Compare("Read a stored image", {.limit = 1.5}, Reading(maker), [&] { ReadWithBareCalls(catalogue); });
}

BENCHMARK(ReadFromLargeCatalogue) {
    for (const auto kind : {Catalogue::Kind::kImage, Catalogue::Kind::kRelational}) {
        const bool images = kind == Catalogue::Kind::kImage;
        const RegisteredManufacturer large(L"Corvella"), small(L"Lumora");
        // Both makers are filled before either is read, each with a catalogue that goes out of
        // scope at the end of its pass.
        for (const auto& [maker, count] : {std::pair{&large, 10'000}, std::pair{&small, 100}}) {
            const Catalogue catalogue(kind, maker->DatabasePath());
            images ? FillWithImages(catalogue, count, MakePlainProduct()) : FillWithRows(catalogue, count);
        }
        // Here the baseline is our own reading from the small catalogue. A hundred times as many
        // articles may cost half as much time again, which a scan through the tables would soon
        // exceed.
        Compare(fmt::format("Read from 10,000 against 100, {}", images ? "stored image" : "relational"),
                {.limit = 1.5}, Reading(large), Reading(small));
    }
}

}  // namespace
}  // namespace vantrel::bench
