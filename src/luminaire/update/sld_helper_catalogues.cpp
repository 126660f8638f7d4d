// Building the helper's update from catalogues, and applying it to one.

#include "com/variant_array.h"
#include "database/registrator_helper.h"
#include "luminaire/update/apply_update.h"
#include "luminaire/update/catalogue_difference.h"
#include "luminaire/update/sld_helper.h"
#include "registration/manufacturer_name.h"

namespace vantrel {
namespace {

// An update holds all languages, and goes to the catalogue that is no country's own.
constexpr long kNoLanguage = 0;
constexpr long kNoCountry = 0;

template <class Context>
Context MakeContext(CDatabaseBase& database, BSTR photometryFolder, BSTR pictureFolder, BSTR modelFolder) {
    return {.database = database,
            .pictureFolder = std::wstring(com::View(pictureFolder)),
            .photometryFolder = std::wstring(com::View(photometryFolder)),
            .modelFolder = std::wstring(com::View(modelFolder))};
}

}  // namespace

STDMETHODIMP CSLDHelper::CreateDatabaseDiff(BSTR bstrOldDB, BSTR bstrNewDB, BSTR bstrNewLDCPath,
                                            BSTR bstrNewPicturePath, BSTR bstrNewM3DPath) {
    return com::Guard([&] {
        if (com::View(bstrOldDB).empty() || com::View(bstrNewDB).empty()) return E_INVALIDARG;
        CDatabaseBase older;
        RETURN_IF_FAILED(older.OpebMDBFile(com::View(bstrOldDB), kNoLanguage));
        CDatabaseBase newer;
        RETURN_IF_FAILED(newer.OpebMDBFile(com::View(bstrNewDB), kNoLanguage));

        AddDifference(
            update_, older,
            MakeContext<ProductReadContext>(newer, bstrNewLDCPath, bstrNewPicturePath, bstrNewM3DPath));
        return S_OK;
    });
}

STDMETHODIMP CSLDHelper::CreateFromDatabase(VARIANT varArticleIDs, BSTR bstrDB, BSTR bstrLDCPath,
                                            BSTR bstrPicturePath, BSTR bstrM3DPath) {
    return com::Guard([&] {
        if (com::View(bstrDB).empty()) return E_INVALIDARG;
        std::vector<long> articleIds;
        RETURN_IF_FAILED(com::VariantArrayToLongs(varArticleIDs, articleIds));
        CDatabaseBase database;
        RETURN_IF_FAILED(database.OpebMDBFile(com::View(bstrDB), kNoLanguage));

        AddArticles(update_, articleIds,
                    MakeContext<ProductReadContext>(database, bstrLDCPath, bstrPicturePath, bstrM3DPath));
        return S_OK;
    });
}

STDMETHODIMP CSLDHelper::UpdatePlugIn(BSTR bstrManufacturer) {
    return com::Guard([&] {
        const std::wstring_view manufacturer = com::View(bstrManufacturer);
        if (manufacturer.empty()) return E_INVALIDARG;
        if (!update_.Products()->Storage()) return E_FAIL;
        const std::wstring owner = NormalizeManufacturerName(update_.Property(UpdateFile::kManufacturer));
        if (NormalizeManufacturerName(manufacturer) != owner) return E_FAIL;

        CDatabaseBase database;
        ProductWriteContext catalogue{database};
        RETURN_IF_FAILED(OpenManufacturerDatabaseForSave(catalogue, manufacturer, kNoLanguage, kNoCountry));
        ApplyUpdate(update_, catalogue, manufacturer);
        return S_OK;
    });
}

STDMETHODIMP CSLDHelper::UpdatePlugInDatabase(BSTR bstrManufacturer, BSTR bstrDB, BSTR bstrLDCPath,
                                              BSTR bstrPicturePath, BSTR bstrM3DPath) {
    return com::Guard([&] {
        if (com::View(bstrManufacturer).empty() || com::View(bstrDB).empty()) return E_INVALIDARG;
        if (!update_.Products()->Storage()) return E_FAIL;

        ClearReadOnly(bstrDB);
        CDatabaseBase database;
        RETURN_IF_FAILED(database.OpebMDBFile(com::View(bstrDB), kNoLanguage));
        ApplyUpdate(update_,
                    MakeContext<ProductWriteContext>(database, bstrLDCPath, bstrPicturePath, bstrM3DPath),
                    com::View(bstrManufacturer));
        return S_OK;
    });
}

}  // namespace vantrel
