#include "controls/item_list.h"

#include "com/variant_array.h"

namespace vantrel {
namespace {

constexpr LPARAM kReservedTextBytes = 256;

}  // namespace

long ItemList::Add(std::wstring_view text) {
    if (text.empty()) return kNone;
    items_.push_back({TrimToWString(std::wstring(text))});
    child_.Send(messages_.add, 0, items_.back().text.c_str());
    return Count() - 1;
}

long ItemList::Insert(long index, std::wstring_view text) {
    if (text.empty() || index < 0 || index > Count()) return kNone;
    const auto item = items_.insert(items_.begin() + index, {TrimToWString(std::wstring(text))});
    child_.Send(messages_.insert, index, item->text.c_str());
    return index;
}

bool ItemList::Remove(long index) noexcept {
    if (!Has(index)) return false;
    items_.erase(items_.begin() + index);
    child_.Send(messages_.remove, index);
    return true;
}

bool ItemList::SetData(long index, long data) noexcept {
    if (Has(index)) items_[index].data = data;
    return SendIndex(messages_.setData, index, data);
}

bool ItemList::SendIndex(UINT message, long index, LPARAM argument) const noexcept {
    if (!Has(index)) return false;
    child_.Send(message, index, argument);
    return true;
}

void ItemList::Reserve(long count) const noexcept {
    child_.Send(messages_.reserve, count, kReservedTextBytes);
}

void ItemList::Clear() noexcept {
    child_.Send(messages_.reset);
    items_.clear();
    hasDataColumn_ = false;
}

long ItemList::FindString(long start, std::wstring_view text, Match match) const noexcept {
    if (text.empty()) return kNone;
    for (long index = start; Has(index); ++index) {
        const std::wstring& candidate = items_[index].text;
        if (match == Match::kExact ? candidate == text : candidate.starts_with(text)) return index;
    }
    return kNone;
}

void ItemList::ReadRecords(const RecordSource& source, wchar_t separator, long dataColumn) {
    std::vector<Item> items;
    while (source.HasRecord()) {
        items.push_back({source.BuildItemText(separator), dataColumn >= 0 ? source.Number(dataColumn) : 0});
        if (!source.MoveNext()) break;
    }
    items_ = std::move(items);
    hasDataColumn_ = dataColumn >= 0;
}

HRESULT ItemList::ReadArray(const VARIANT& array) {
    // Pages rely on these wide terms, under which whatever is no array of VARIANTs empties the list.
    const VARIANT& value = com::Dereference(array);
    if (!(value.vt & VT_ARRAY) && (value.vt & VT_VARIANT) != VT_VARIANT) return E_INVALIDARG;

    // An array that cannot be read has no elements, and an element that is no text is an empty one.
    std::vector<com::Variant> elements;
    if ((value.vt & ~VT_BYREF) == (VT_ARRAY | VT_VARIANT)) com::VariantArrayToVariants(value, elements);
    std::vector<Item> items(elements.size());
    for (size_t i = 0; i < items.size(); ++i) com::Convert(elements[i], items[i].text);

    items_ = std::move(items);
    hasDataColumn_ = false;
    return S_OK;
}

long ItemList::RefillChildWindow() const noexcept {
    child_.Send(messages_.reset);
    Reserve(Count());
    // Otherwise the child would draw its scroll bar anew for every string.
    child_.Send(WM_SETREDRAW, FALSE);
    for (long index = 0; Has(index); ++index) {
        const LRESULT place = child_.SendPastHandler(messages_.add, 0, items_[index].text.c_str());
        if (hasDataColumn_ && place >= 0) child_.Send(messages_.setData, place, items_[index].data);
    }
    child_.Send(WM_SETREDRAW, TRUE);
    child_.Repaint();
    return child_.Send(messages_.count);
}

}  // namespace vantrel
