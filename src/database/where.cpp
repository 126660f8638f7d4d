#include "database/where.h"

#include <cmath>

#include <fmt/xchar.h>

#include "com/text.h"

namespace vantrel {

Where& Where::And(std::wstring_view column, std::wstring_view text) {
    if (text.empty()) return Append(fmt::format(L"([{0}] IS NULL OR [{0}] = '')", column));
    return AndEquals(column, L'\'' + com::DoubleQuotes(text, L'\'') + L'\'');
}

Where& Where::And(std::wstring_view column, double number) {
    // SQL has no words for what is not finite.
    return std::isfinite(number) ? AndEquals(column, fmt::format(L"{}", number)) : Append(kNoRows);
}

Where& Where::AndEquals(std::wstring_view column, std::wstring_view literal) {
    return Append(fmt::format(L"[{}] = {}", column, literal));
}

Where& Where::Append(std::wstring_view comparison) {
    if (!sql_.empty()) sql_ += L" AND ";
    sql_ += comparison;
    return *this;
}

}  // namespace vantrel
