// The XML that a luminaire object writes of itself. It is the only way to learn which languages, user
// pictures and user properties the object has.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "com/ptr.h"
#include "com/result.h"
#include "idl/xml_dom.h"

namespace vantrel {

class XmlElement {
public:
    explicit XmlElement(ComPtr<IXMLDOMNode> node) noexcept : node_(node) {}

    std::wstring Name() const;

    // The child elements whose names begin with the prefix, in document order.
    std::vector<XmlElement> Children(std::wstring_view prefix = L"") const;

    // The attribute under this name as it is written, else in upper case, else in lower case.
    std::optional<std::wstring> GetXmlAttribute(std::wstring name) const;

    // The language whose short code is the element's name, in any case; LANG_NEUTRAL when there is none.
    LANGID NamedLanguage() const;

private:
    ComPtr<IXMLDOMNode> node_;
};

ComPtr<IXMLDOMDocument> CreateXmlDocument();

// Takes a product, a data item or a lamp data.
XmlElement SaveObjectToXmlDom(auto& object) {
    const ComPtr<IXMLDOMDocument> document = CreateXmlDocument();
    ComPtr<IDispatch> saved;
    com::ThrowIfFailed(object.SaveXml(document.Get(), document.Get(), &saved));
    const auto node = com::TryAs<IXMLDOMNode>(saved.Get());
    if (!node) throw com::Error(E_NOINTERFACE);
    return XmlElement(node);
}

}  // namespace vantrel
