// Reads one article of a manufacturer's catalogue into a product of the luminaire object model.
#pragma once

#include <string>

#include "com/ptr.h"
#include "idl/luminaire_model.h"

namespace vantrel {

class CDatabaseBase;

// An open catalogue and the folders of its files, for any number of reads. A folder may be empty.
struct ProductReadContext {
    CDatabaseBase& database;
    std::wstring pictureFolder;
    std::wstring photometryFolder;  // when empty, the DefaultPhotometryFolder
    std::wstring modelFolder;
};

enum class CatalogueLayout { kStoredImage, kRelational };

// A catalogue holds stored images when it has the query "Get_ULD". When that cannot be told, the failure is
// returned: a guess would have the wrong tables read or written.
HRESULT GetCatalogueLayout(CDatabaseBase& database, CatalogueLayout& layout);

// Reads by the catalogue's layout. The language matters only to the oldest relational queries. A missing
// article gives HRESULT_FROM_WIN32(ERROR_NOT_FOUND), and `product` is set only on success.
HRESULT ReadProductFromDatabase(const ProductReadContext& context, long articleId, LANGID language,
                                ComPtr<IProductModelDb>& product);

}  // namespace vantrel
