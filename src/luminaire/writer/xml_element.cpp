#include "luminaire/writer/xml_element.h"

#include "com/bstr.h"
#include "com/text.h"
#include "com/variant.h"
#include "frame/language_table.h"

namespace vantrel {

std::wstring XmlElement::Name() const {
    com::Bstr name;
    com::ThrowIfFailed(node_->get_nodeName(name.Put()));
    return std::wstring(name.View());
}

std::vector<XmlElement> XmlElement::Children(std::wstring_view prefix) const {
    std::vector<XmlElement> children;
    ComPtr<IXMLDOMNode> next;
    com::ThrowIfFailed(node_->get_firstChild(&next));
    while (next) {
        const XmlElement child(next);
        if (com::TryAs<IXMLDOMElement>(next.Get()) && child.Name().starts_with(prefix)) {
            children.push_back(child);
        }
        com::ThrowIfFailed(child.node_->get_nextSibling(&next));
    }
    return children;
}

std::optional<std::wstring> XmlElement::GetXmlAttribute(std::wstring name) const {
    const auto element = com::TryAs<IXMLDOMElement>(node_.Get());
    if (!element) return std::nullopt;

    com::Variant value;
    const auto find = [&] { return element->getAttribute(com::Bstr(name).Get(), value.Put()) == S_OK; };
    const auto findAs = [&](auto changeCase) { return changeCase(name.data(), name.size()) && find(); };
    if (!find() && !findAs(CharUpperBuffW) && !findAs(CharLowerBuffW)) return std::nullopt;
    return std::wstring(value.vt == VT_BSTR ? com::View(value.bstrVal) : L"");
}

LANGID XmlElement::NamedLanguage() const {
    const std::wstring name = Name();
    for (const Language& language : LanguageTable()) {
        if (com::EqualsIgnoreCase(language.shortCode, name)) return language.id;
    }
    return LANG_NEUTRAL;
}

ComPtr<IXMLDOMDocument> CreateXmlDocument() {
    CLSID documentClass;
    com::ThrowIfFailed(CLSIDFromProgID(L"Microsoft.XMLDOM", &documentClass));
    ComPtr<IXMLDOMDocument> document;
    com::ThrowIfFailed(com::CreateInstance(documentClass, document));
    return document;
}

}  // namespace vantrel
