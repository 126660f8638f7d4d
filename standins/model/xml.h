// The XML that products, data items and lamp data write of themselves, and the values that only it shows.
#pragma once

#include "standins/model/node.h"

namespace model_standin {

// A user picture exists while it has the first of these; its source may be empty and its file missing.
inline constexpr wchar_t kUserPictureIndex[] = L"UserPictureIndex";
inline constexpr wchar_t kUserPictureSource[] = L"UserPictureSource";

HRESULT StoreUserProperty(Node& node, BSTR key, long language, BSTR displayName, BSTR value) noexcept;

struct TextAttribute {
    const wchar_t* attribute;
    const wchar_t* property = attribute;
};

// SaveXml of an object whose element is named `name`.
HRESULT AppendXml(const Node& node, const wchar_t* name, std::initializer_list<TextAttribute> texts,
                  IDispatch* parent, IDispatch* document, IDispatch** element) noexcept;

}  // namespace model_standin
