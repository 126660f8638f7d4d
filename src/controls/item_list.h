#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "com/control/window.h"
#include "controls/item_text.h"

namespace vantrel {

// The messages that a list box and a combo box have under different numbers.
struct ListMessages {
    UINT add, insert, remove, reset, reserve, setData, getSelection, setSelection, getTop, setTop, count;
};

// The items of a list control. This is the master copy, which the child window mirrors while it exists.
class ItemList {
public:
    static constexpr long kNone = -1;

    struct Item {
        std::wstring text;
        long data = 0;
    };

    enum class Match { kPrefix, kExact };

    ItemList(const com::Window& child, const ListMessages& messages) noexcept
        : child_(child), messages_(messages) {}

    long Count() const noexcept { return items_.size(); }
    bool Has(long index) const noexcept { return index >= 0 && index < Count(); }
    const Item& operator[](long index) const noexcept { return items_[index]; }

    // The new item's index; kNone for an empty text or a place that is not in the list. The text is trimmed.
    long Add(std::wstring_view text);
    long Insert(long index, std::wstring_view text);

    // These do nothing, and answer false, for an index that the list does not have.
    bool Remove(long index) noexcept;
    bool SetData(long index, long data) noexcept;
    bool Select(long index) const noexcept { return SendIndex(messages_.setSelection, index); }
    bool ScrollTo(long index) const noexcept { return SendIndex(messages_.setTop, index); }

    // Only the child knows these, so without it they are kNone.
    long Selection() const noexcept { return child_ ? child_.Send(messages_.getSelection) : kNone; }
    long TopIndex() const noexcept { return child_ ? child_.Send(messages_.getTop) : kNone; }

    void Reserve(long count) const noexcept;
    void Clear() noexcept;

    // The first match from `start` on, or kNone. Case counts, and the search does not wrap round.
    long FindString(long start, std::wstring_view text, Match match) const noexcept;

    // Replace the items, but leave the child to RefillChildWindow. A negative `dataColumn` means none.
    void ReadRecords(const RecordSource& source, wchar_t separator, long dataColumn);
    HRESULT ReadArray(const VARIANT& array);

    // Returns the number of strings that the child then has.
    long RefillChildWindow() const noexcept;

private:
    bool SendIndex(UINT message, long index, LPARAM argument = 0) const noexcept;

    const com::Window& child_;
    const ListMessages& messages_;
    std::vector<Item> items_;
    // Whether the items' data came from a query, in which case a refill passes it on.
    bool hasDataColumn_ = false;
};

}  // namespace vantrel
