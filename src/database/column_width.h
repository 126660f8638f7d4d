// What a column keeps of a text that is written to it.
#pragma once

#include <cstddef>
#include <string_view>

#include "com/text.h"

namespace vantrel {

// PutField writes a text that is longer than a text column's defined size N as its first N - 1 characters, or
// N - 2 where the last of those would be the first half of a surrogate pair: half a character is no text that
// a catalogue keeps as it was given. Any other column takes a text whole, or refuses it. A text is found
// again in its column by what was kept of it, its stored form.
class ColumnWidth {
public:
    // A column that takes a text whole.
    ColumnWidth() noexcept = default;
    // A text column of that defined size; 0 and less set no limit.
    static ColumnWidth OfText(long definedSize) noexcept {
        ColumnWidth width;
        width.definedSize_ = definedSize > 0 ? static_cast<size_t>(definedSize) : 0;
        return width;
    }

    std::wstring_view StoredForm(std::wstring_view text) const noexcept {
        return KeepsWhole(text) ? text : com::WithoutLeadSurrogateAtEnd(text.substr(0, definedSize_ - 1));
    }

    bool KeepsWhole(std::wstring_view text) const noexcept {
        return definedSize_ == 0 || text.size() <= definedSize_;
    }

private:
    size_t definedSize_ = 0;
};

}  // namespace vantrel
