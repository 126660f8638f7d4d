#include "standins/model/xml.h"

#include "com/variant.h"
#include "frame/language_table.h"
#include "idl/xml_dom.h"

namespace model_standin {
namespace {

// Followed by the key; the value is the display name, a NUL, and the property's value.
constexpr std::wstring_view kUserProperty = L"UserProperty:";

std::wstring LanguageElementName(long language) {
    const vantrel::Language* row = vantrel::FindLanguage(language);
    return row ? std::wstring(row->shortCode) : L"language-" + std::to_wstring(language);
}

bool IsElementName(std::wstring_view name) {
    const auto isFirst = [](wchar_t letter) { return IsCharAlphaW(letter) || letter == L'_'; };
    const auto isLater = [&](wchar_t letter) {
        return isFirst(letter) || std::wstring_view(L"0123456789.-").find(letter) != std::wstring_view::npos;
    };
    return !name.empty() && isFirst(name.front()) && std::ranges::all_of(name, isLater);
}

class Element {
public:
    Element(IXMLDOMDocument& document, IXMLDOMNode& parent, std::wstring_view name) : document_(document) {
        com::ThrowIfFailed(document.createElement(com::Bstr(name).Get(), &element_));
        ComPtr<IXMLDOMNode> appended;
        com::ThrowIfFailed(parent.appendChild(element_.Get(), &appended));
    }

    // The child of that name, which is appended when it is first asked for.
    Element& operator[](const std::wstring& name) {
        return children_.try_emplace(name, document_, *element_.Get(), name).first->second;
    }

    // A further child, whether or not there is one of that name.
    Element Append(std::wstring_view name) { return {document_, *element_.Get(), name}; }

    Element& Set(std::wstring_view attribute, std::wstring_view value) {
        com::ThrowIfFailed(element_->setAttribute(com::Bstr(attribute).Get(), com::Variant(value)));
        return *this;
    }

    const ComPtr<IXMLDOMElement>& Get() const { return element_; }

private:
    IXMLDOMDocument& document_;
    ComPtr<IXMLDOMElement> element_;
    std::map<std::wstring, Element> children_;
};

void WriteTexts(const Node& node, std::initializer_list<TextAttribute> texts, Element& root) {
    for (const auto& [attribute, property] : texts) {
        for (const Node::Key& key : node.Keys(property)) {
            root[L"Text"][LanguageElementName(key.index)].Set(attribute, node.Read<std::wstring>(key));
        }
    }
}

void WriteUserPictures(const Node& node, Element& root) {
    for (const Node::Key& key : node.Keys(kUserPictureIndex)) {
        root[L"UserPictures"]
            .Append(L"UserPicture")
            .Set(L"PictureSource", node.Read<std::wstring>({kUserPictureSource, key.index}))
            .Set(L"Index", std::to_wstring(key.index));
    }
}

void WriteUserProperties(const Node& node, Element& root) {
    for (const Node::Key& key : node.Keys(kUserProperty)) {
        const std::wstring name = key.name.substr(kUserProperty.size());
        if (!IsElementName(name)) continue;
        const auto texts = node.Read<std::wstring>(key);
        const size_t separator = texts.find(L'\0');
        root[L"UserProperties"][name][LanguageElementName(key.index)]
            .Set(L"DisplayName", texts.substr(0, separator))
            .Set(L"Value", texts.substr(separator + 1));
    }
}

}  // namespace

HRESULT StoreUserProperty(Node& node, BSTR key, long language, BSTR displayName, BSTR value) noexcept {
    return com::Guard([&] {
        if (com::View(key).empty()) return E_INVALIDARG;
        node.Write({std::wstring(kUserProperty).append(key), language},
                   std::wstring(com::View(displayName)).append(1, L'\0').append(com::View(value)));
        return S_OK;
    });
}

HRESULT AppendXml(const Node& node, const wchar_t* name, std::initializer_list<TextAttribute> texts,
                  IDispatch* parent, IDispatch* document, IDispatch** element) noexcept {
    return com::Guard([&] {
        if (!element) return E_POINTER;
        *element = nullptr;
        const auto parentNode = com::TryAs<IXMLDOMNode>(parent);
        const auto owner = com::TryAs<IXMLDOMDocument>(document);
        if (!parentNode || !owner) return E_INVALIDARG;

        Element root(*owner.Get(), *parentNode.Get(), name);
        WriteTexts(node, texts, root);
        WriteUserPictures(node, root);
        WriteUserProperties(node, root);
        return com::Return(root.Get(), element);
    });
}

}  // namespace model_standin
