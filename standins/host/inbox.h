// Where luminaires arrive, by whichever road and on whichever thread. Each gets a line:
//
//     Project by service: Brellmark, article 4711 (the product's display name)
#pragma once

#include <windows.h>

#include <string_view>

namespace vantrel::host {

// Writes a line in UTF-8, at once.
void Print(std::wstring_view line);

// `data` is a product's stored form. The calling thread needs an apartment.
HRESULT TakeData(std::wstring_view target, std::wstring_view road, VARIANT* data);
HRESULT TakeProduct(std::wstring_view target, std::wstring_view road, IUnknown* object);

}  // namespace vantrel::host
