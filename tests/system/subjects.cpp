#include "system/subjects.h"

#include <utility>

#include "support/objects.h"
#include "support/sample_product.h"

namespace vantrel::test {
namespace {

constexpr long kArticle = 4711;
constexpr long kEnglish = 2057;
constexpr wchar_t kTable[] = L"Product";
constexpr wchar_t kSelect[] = L"SELECT * FROM Product";

using Object = ComPtr<IDispatch>;

template <const CLSID& kClass>
Object New(Surroundings&) {
    return Create<IDispatch>(kClass);
}

Object OpenDatabase(Surroundings& around) {
    return around.Database();
}

Object NewQuery(Surroundings& around) {
    return Get(around.Database(), &IDatabase::OpenStoredQuery, B(L"Get_Product2"));
}

Object ReadQuery(Surroundings& around) {
    const auto query = As<IQuery>(Get(around.Database(), &IDatabase::CreateSQLQuery, B(kSelect)));
    Require(query->Execute());
    return query;
}

Object QueryWithoutDatabase(Surroundings& around) {
    const Object query = ReadQuery(around);
    around.Restore();
    return query;
}

Object WriteQuery(Surroundings& around) {
    const auto query = As<IQuery>(Get(around.Database(), &IDatabase::CreateWriteQuery, B(kTable), nullptr));
    Require(query->Execute());
    return query;
}

Object OpenSearch(Surroundings& around) {
    const auto search = Create<IStdQuery>(CLSID_StdQuery);
    Require(search->OpenDatabase(B(around.Manufacturer()), kEnglish, 0));
    return search;
}

Object LoadedRegistrator(Surroundings& around) {
    const auto registrator = Create<IPlugInRegistrator2>(CLSID_PlugInRegistrator);
    Require(registrator->LoadRegistrationData(B(around.Manufacturer())));
    return registrator;
}

Object FullCreator(Surroundings&) {
    using I = IULDCreator4;
    const auto creator = Create<I>(CLSID_ULDCreator);
    Require(creator->put_Product(MakePlainProduct().Get()));
    for (const auto create : std::initializer_list<decltype(&I::CreateFilterObj)>{
             &I::CreateDataItem, &I::CreateLightEmittingObj, &I::CreatePhotometricObj, &I::CreateLampData,
             &I::CreateFilterController, &I::CreateFilterObj, &I::CreateFilterRelationObj}) {
        Get(creator, create);
    }
    return creator;
}

ComPtr<ISLDHelper> MakeUpdate() {
    const auto update = Create<ISLDHelper>(CLSID_SLDHelper);
    Require(update->AddProduct(MakePlainProduct().Get()));
    Require(update->AddSLDOperation(kArticle, SLDOP_ADD_ALWAYS));
    return update;
}

Object FullUpdate(Surroundings&) {
    return MakeUpdate();
}

Object FirstOf(const Object& collection) {
    return Get(As<IStaticCollection>(collection), &IStaticCollection::get_Item, com::Variant(0)).pdispVal;
}

// This one and the next two outlive the update that they come from.
Object UpdateProducts(Surroundings&) {
    return Get(MakeUpdate(), &ISLDHelper::get_Products);
}

Object UpdateOperations(Surroundings&) {
    return Get(MakeUpdate(), &ISLDHelper::get_SLDOperations);
}

Object UpdateOperation(Surroundings& around) {
    return FirstOf(UpdateOperations(around));
}

Object ShownViewer(Surroundings& around) {
    const auto viewer = Create<IULDView>(CLSID_ULDView);
    Require(viewer->put_Product(MakePlainProduct().Get()));
    around.Show(viewer.Get());
    return viewer;
}

template <class List, const CLSID& kClass>
Object ShownList(Surroundings& around) {
    const auto list = Create<List>(kClass);
    around.Show(list.Get());
    Get(list, &List::AddString, B(L"Punto"));
    return list;
}

Object ShownEdit(Surroundings& around) {
    const auto edit = Create<IDispatch>(CLSID_DatabaseEdit);
    around.Show(edit.Get());
    return edit;
}

ComPtr<ILampPlugInSelector> MakeSelector() {
    const auto selector = Create<ILampPlugInSelector>(CLSID_LampPlugInSelector);
    Require(selector->AddLampData(
        Get(Create<IULDCreator>(CLSID_ULDCreator), &IULDCreator::CreateLampData).Get()));
    return selector;
}

Object ReadySelector(Surroundings&) {
    return MakeSelector();
}

// It outlives its selector.
Object LampPlugInInfo(Surroundings&) {
    return FirstOf(Get(MakeSelector(), &ILampPlugInSelector::get_LampPlugIns));
}

constexpr Subject kSubjects[] = {
    {"NewDatabase", New<CLSID_Database>},
    {"OpenDatabase", OpenDatabase},
    {"NewQuery", NewQuery},
    {"ReadQuery", ReadQuery},
    {"QueryWithoutDatabase", QueryWithoutDatabase},
    {"WriteQuery", WriteQuery},
    {"NewSearch", New<CLSID_StdQuery>},
    {"OpenSearch", OpenSearch},
    {"NewRegistrator", New<CLSID_PlugInRegistrator>},
    {"LoadedRegistrator", LoadedRegistrator},
    {"NewCreator", New<CLSID_ULDCreator>},
    {"FullCreator", FullCreator},
    {"NewUpdate", New<CLSID_SLDHelper>},
    {"FullUpdate", FullUpdate},
    {"UpdateProducts", UpdateProducts},
    {"UpdateOperations", UpdateOperations},
    {"UpdateOperation", UpdateOperation},
    {"NewViewer", New<CLSID_ULDView>},
    {"ShownViewer", ShownViewer},
    {"NewListBox", New<CLSID_DatabaseListBox>},
    {"ShownListBox", ShownList<IDatabaseListBox, CLSID_DatabaseListBox>},
    {"NewComboBox", New<CLSID_DatabaseComboBox>},
    {"ShownComboBox", ShownList<IDatabaseComboBox, CLSID_DatabaseComboBox>},
    {"NewEdit", New<CLSID_DatabaseEdit>},
    {"ShownEdit", ShownEdit},
    {"NewSelector", New<CLSID_LampPlugInSelector>},
    {"ReadySelector", ReadySelector},
    {"LampPlugInInfo", LampPlugInInfo},
    {"HtmlPage", New<CLSID_HTMLPropertyPage>},
    {"PlugInHelper", New<CLSID_PlugInHelper>},
};

}  // namespace

Surroundings::Surroundings() {
    const auto creator = Create<IULDCreator>(CLSID_ULDCreator);
    Require(creator->put_Product(MakePlainProduct().Get()));
    Get(creator, &IULDCreator::SaveToDatabase, B(Manufacturer()), kEnglish, 0);
    catalogueBytes_ = ReadWholeFile(catalogue_.Path());

    packages_.Describe(L"LUMORA", {.displayName = "Lumora", .dataType = PDT_LAMPPLUGIN, .logoSize = 16});
    packages_.ListAsValid({L"LUMORA"});
}

com::Variant Surroundings::Plausible(const Parameter& parameter) {
    const std::wstring& name = parameter.name;
    if (name.starts_with(L"bstrManuf")) return Manufacturer();
    if (name.ends_with(L"DB")) return catalogue_.Path();
    if (name.ends_with(L"Path")) return maker_.LvkFolder();
    if (name == L"bstrTable") return kTable;
    if (name == L"bstrSQL") return kSelect;
    if (name == L"bstrCriterium") return L"ArticleNo";
    if (name == L"lArticleID") return kArticle;
    if (name == L"lLanguage") return kEnglish;
    if (name == L"pQuery") return ReadQuery(*this).Get();
    switch (parameter.type) {
        case VT_BSTR: return L"text";
        case VT_UNKNOWN: return MakePlainProduct().Get();
        default: return 0;
    }
}

ComPtr<IDatabase> Surroundings::Database() {
    if (!database_) {
        database_ = Create<IDatabase>(CLSID_Database);
        Require(database_->OpenFile(B(catalogue_.Path()), kEnglish));
    }
    return database_;
}

void Surroundings::Restore() {
    if (site_) window_.Remove(std::exchange(site_, nullptr));
    database_ = nullptr;
    maker_.AddCountry(0);
    WriteWholeFile(catalogue_.Path(), catalogueBytes_);
}

std::span<const Subject> AllSubjects() {
    return kSubjects;
}

}  // namespace vantrel::test
