#pragma once

#include <concepts>
#include <string>
#include <string_view>

namespace vantrel {

// The rows whose columns equal given values: Where(L"LampNameID", nameId).And(L"Load", load).
//
// No value can change what the SQL means. Numbers are written with all their digits, so a row is found by
// the values that it was stored with. Jet compares texts without regard to case, and an empty text stands for
// NULL as well, since the two read back alike.
class Where {
public:
    template <class Value>
    Where(std::wstring_view column, const Value& value) {
        And(column, value);
    }

    Where& And(std::wstring_view column, std::wstring_view text);
    Where& And(std::wstring_view column, double number);
    Where& And(std::wstring_view column, std::integral auto number) {
        return AndEquals(column, std::to_wstring(number));
    }

    const std::wstring& Sql() const noexcept { return sql_; }

private:
    Where& AndEquals(std::wstring_view column, std::wstring_view literal);
    Where& Append(std::wstring_view comparison);

    std::wstring sql_;
};

// The condition that no row meets.
inline constexpr std::wstring_view kNoRows = L"1 = 0";

}  // namespace vantrel
