#include "registration/plug_in_key_name.h"

namespace vantrel {

HRESULT MakePlugInKeyName(std::wstring_view prefix, std::wstring_view manufacturer, std::wstring& keyName) {
    if (manufacturer.find(L'\\') != manufacturer.npos) return E_INVALIDARG;
    keyName = std::wstring(manufacturer.starts_with(prefix) ? L"" : prefix).append(manufacturer);
    return S_OK;
}

}  // namespace vantrel
