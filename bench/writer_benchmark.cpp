// Saving and removing an article must cost no more in a large catalogue than in a small one.

#include <fmt/xchar.h>

#include "bench/benchmark.h"
#include "frame/language_table.h"
#include "idl/vantrel.h"
#include "support/catalogue.h"
#include "support/objects.h"
#include "support/registered_manufacturer.h"
#include "support/sample_product.h"

namespace vantrel::bench {
namespace {

using test::B;
using test::Require;
using Kind = test::Catalogue::Kind;

// The columns that tell one article's row from another's: ids, and a name that is looked up.
struct Table {
    const wchar_t* name;
    std::vector<size_t> idColumns;
    std::optional<size_t> nameColumn{};
};

const std::vector<Table> kImageTables = {{L"ULD", {0}}, {L"[_SearchData]", {0, 1, 2}}};
const std::vector<Table> kRelationalTables = {{L"Product", {0, 3, 4}},
                                              {L"ProductText", {0}},
                                              {L"Family", {0}, 2},
                                              {L"Assortment", {0}, 2},
                                              {L"Picture", {0, 1}},
                                              {L"UserPicture", {0, 1}},
                                              {L"PossibleMountingTypes", {0}},
                                              {L"PossibleProductUserProperties", {0}},
                                              {L"DataItem", {0, 1}},
                                              {L"DataItemText", {0}},
                                              {L"DataItemRotation", {0}},
                                              {L"PossibleDataItemUserProperties", {0}},
                                              {L"LightEmittingObj", {0, 1}},
                                              {L"LightEmittingObjMF", {0}},
                                              {L"PossibleLightEmittingObjMF", {0, 1}},
                                              {L"LampSelectionData", {0}, 1},
                                              {L"PossibleLampSelectionData", {0, 1}},
                                              {L"PossibleEquipment", {0, 1}},
                                              {L"StdEquipment", {0, 2}},
                                              {L"LampData", {0, 1, 4, 10}},
                                              {L"LampName", {0}, 2},
                                              {L"LampColor", {0}, 2},
                                              {L"LampMF", {0}},
                                              {L"PossibleLampMF", {0, 1}},
                                              {L"Spectrum", {0}, 1}};

// A registered catalogue of so many articles. The first is saved; the others are copies of one of its rows in
// each table, under ids and names of their own.
class FilledCatalogue {
public:
    FilledCatalogue(Kind kind, long articles)
        : maker_(fmt::format(L"Corvella {}", articles)), catalogue_(kind, maker_.DatabasePath()) {
        // Ten thousand images of the full product would only make the file slow to fill.
        Save(kind == Kind::kImage ? test::MakePlainProduct({.articleId = 1})
                                  : test::MakeFullProduct({.articleId = 1}));
        for (const Table& table : kind == Kind::kImage ? kImageTables : kRelationalTables) {
            const jet::Row first =
                catalogue_.Values(fmt::format(L"SELECT TOP 1 * FROM {}", table.name)).at(0);
            std::vector<jet::Row> rows(articles - 1, first);
            for (long id = kFirstCopy; jet::Row & row : rows) {
                for (const size_t column : table.idColumns) row[column] = id;
                if (table.nameColumn) row[*table.nameColumn] = fmt::format(L"Name {}", id);
                ++id;
            }
            catalogue_.Insert(table.name, rows);
        }
    }

    // Each run has a product with new names, so that shared rows are both looked for and added.
    double TimeSave() {
        const auto product = test::MakeFullProduct({.articleId = ++saved_, .seed = saved_});
        return Milliseconds([&] { Save(product); });
    }

    // Of the articles that TimeSave added.
    void RemoveNext() {
        Require(creator_->RemoveFromDatabase(B(maker_.Name()), ++removed_, kBritishEnglish, 0));
    }

private:
    static constexpr long kFirstCopy = 1000;

    void Save(const ComPtr<IProductModelDb>& product) {
        long status = 0;
        Require(creator_->put_Product(product.Get()));
        Require(creator_->SaveToDatabase(B(maker_.Name()), kBritishEnglish, 0, &status));
        Require(status == 1 ? S_OK : E_FAIL);
    }

    const test::RegisteredManufacturer maker_;
    const test::Catalogue catalogue_;
    const ComPtr<IULDCreator4> creator_ = test::Create<IULDCreator4>(CLSID_ULDCreator);
    int saved_ = 1;
    int removed_ = 1;
};

BENCHMARK(WriteCatalogue) {
    for (const auto& [kind, layout] : {std::pair{Kind::kRelational, "tables"}, {Kind::kImage, "images"}}) {
        FilledCatalogue large(kind, 10'000);
        FilledCatalogue few(kind, 100);
        CompareMeasured(
            fmt::format("Save among 10,000 against 100 articles, {}", layout), {.limit = 1.5},
            [&] { return large.TimeSave(); }, [&] { return few.TimeSave(); });
        Compare(
            fmt::format("Remove among 10,000 against 100 articles, {}", layout), {.limit = 1.5},
            [&] { large.RemoveNext(); }, [&] { few.RemoveNext(); });
    }
}

}  // namespace
}  // namespace vantrel::bench
