#pragma once

#include <string>

#include "com/ptr.h"
#include "luminaire/gdiplus_session.h"
#include "luminaire/update/temporary_storage.h"

namespace vantrel {

// The products of an update file. They lie in a temporary compound file and are loaded anew whenever they are
// asked for, so an update need not fit into memory.
class WorkingCopy {
public:
    // Null until something has been added or loaded.
    IStorage* Storage() const noexcept { return file_.Get(); }

    HRESULT EnsureStorage();

    // Takes over the file, and leaves the one that it had in its place.
    void Exchange(TemporaryStorage& file) noexcept { file_.Swap(file); }

    // An earlier product of the article gives way only once the new one has been saved.
    HRESULT SaveProduct(long articleId, IUnknown* product);
    HRESULT RemoveProduct(long articleId);

    // As LoadProductFromStorage. A product that is not there gives STG_E_FILENOTFOUND.
    HRESULT LoadProduct(const std::wstring& storageName, REFIID iid, void** product) const noexcept;

private:
    HRESULT SaveAs(const std::wstring& name, DWORD mode, IUnknown* product) noexcept;

    GdiplusSession gdiplus_;  // for the pictures of the products
    TemporaryStorage file_;
};

}  // namespace vantrel
