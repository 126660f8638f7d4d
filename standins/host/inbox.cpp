/*
 * Turns arriving luminaires into lines on standard output. Stored data takes one step more than an
 * object: TakeData loads it into a new product and hands that to TakeProduct, which reads the
 * product and prints it.
 */
#include "standins/host/inbox.h"

#include <cstdio>

#include <fmt/xchar.h>

#include "com/bstr.h"
#include "com/ptr.h"
#include "com/result.h"
#include "com/text.h"
#include "frame/deployment.h"
#include "frame/host_settings.h"
#include "idl/luminaire_model.h"

namespace vantrel::host {

void Print(std::wstring_view line) {
    std::fputs((com::ToNarrow(line, CP_UTF8) + '\n').c_str(), stdout);
    // When the output goes to a pipe or a file, the C runtime would otherwise hold the line back
    // in its buffer.
    std::fflush(stdout);
}

HRESULT TakeData(std::wstring_view target, std::wstring_view road, VARIANT* data) {
    ComPtr<IProductModel> product;
    HRESULT result = com::CreateInstance(deployment::kProductClass, product);
    if (SUCCEEDED(result)) result = product->LoadFromVariant(data);
    if (SUCCEEDED(result)) return TakeProduct(target, road, product.Get());
    Print(fmt::format(L"{} by {}: not a luminaire", target, road));
    return result;
}

HRESULT TakeProduct(std::wstring_view target, std::wstring_view road, IUnknown* object) {
    const auto product = com::TryAs<IProductModel>(object);
    if (!product) return E_INVALIDARG;
    com::Bstr manufacturer;
    com::Bstr name;
    long article = 0;
    // All three values are read before anything is printed, so a product that fails midway leaves
    // no partial line.
    RETURN_IF_FAILED(product->get_Manufacturer(manufacturer.Put()));
    RETURN_IF_FAILED(product->get_ArticleID(&article));
    RETURN_IF_FAILED(product->get_DisplayName(GetUILanguage(), name.Put()));

    Print(fmt::format(L"{} by {}: {}, article {} ({})", target, road, manufacturer.View(), article,
                      name.View()));
    return S_OK;
}

}  // namespace vantrel::host
