/*
 * Implements what a data item does beyond plain properties: finding its product, its number in the
 * tree, its rotations and its XML. Items can lie inside other items, so questions about the
 * product first climb to the root. A rotation is kept as two values under the same index, the
 * angles and the flag that says whether it is present.
 */
#include "standins/model/data_item.h"

namespace model_standin {
namespace {

constexpr wchar_t kRotation[] = L"Rotation";
constexpr wchar_t kRotationPresent[] = L"RotationPresent";
constexpr size_t kRotationKinds = 3;

// The record itself has padding, which would make the stored bytes vary.
using Angles = std::array<double, 4>;

}  // namespace

Node* DataItem::Root() {
    Node* root = this;
    while (root->Parent()) root = root->Parent();
    return root;
}

STDMETHODIMP DataItem::get_ParentProduct(IProductModel** product) {
    RETURN_IF_FAILED(com::Return(com::TryAs<IProductModel>(Root()), product));
    // An item outside a product has a root that is no product, so the pointer is null and the
    // caller gets kNotFound.
    return *product ? S_OK : kNotFound;
}

STDMETHODIMP DataItem::get_DataItemFileNumber(long* number) {
    return com::Guard([&] {
        const auto tree = Root()->DataItemTree();
        // The number is the item's position in the whole tree, counted from 0 and found by
        // comparing node addresses.
        return com::Return(std::ranges::find(tree, static_cast<const Node*>(this)) - tree.begin(), number);
    });
}

STDMETHODIMP DataItem::get_RotationRecord(long kind, RotationRecord* record) {
    return com::Guard([&] {
        // The cast turns a negative kind into a huge number, so one comparison leaves just 0, 1
        // and 2.
        if (size_t(kind) >= kRotationKinds) return E_INVALIDARG;
        const auto [a, b, c, d] = Read<Angles>({kRotation, kind});
        return com::Return({Read<long>({kRotationPresent, kind}), a, b, c, d}, record);
    });
}

STDMETHODIMP DataItem::put_RotationRecord(long kind, RotationRecord record) {
    if (size_t(kind) >= kRotationKinds) return E_INVALIDARG;
    RETURN_IF_FAILED(PutValue(*this, kRotation, kind, Angles{record.a, record.b, record.c, record.d}));
    return PutValue(*this, kRotationPresent, kind, record.present);
}

STDMETHODIMP DataItem::SetUserProperty(BSTR key, long language, BSTR displayName, BSTR value) {
    return StoreUserProperty(*this, key, language, displayName, value);
}

STDMETHODIMP DataItem::SaveXml(IDispatch* parent, IDispatch* document, IDispatch** node) {
    return AppendXml(
        *this, L"DataItem",
        {{L"ArticleNo"}, {L"ArticleName"}, {L"OrderNo"}, {L"Description"}, {L"AdvertisementText"}}, parent,
        document, node);
}

}  // namespace model_standin
