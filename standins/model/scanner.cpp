#include "standins/model/scanner.h"

#include <algorithm>
#include <charconv>
#include <cmath>

namespace model_standin {
namespace {

// With the end-of-file mark that DOS programs wrote.
constexpr std::wstring_view kWhiteSpace = L" \t\r\n\x1A";

// Keeps every product of a file's numbers finite.
constexpr double kLargestNumber = 1e9;

std::optional<double> ParseNumber(std::wstring_view text, bool allowSuffix) {
    if (text.starts_with(L'+')) text.remove_prefix(1);
    std::string digits;
    for (const wchar_t letter : text) digits += letter == L',' ? '.' : letter < 128 ? char(letter) : '?';

    double number = 0;
    const char* const end = digits.data() + digits.size();
    const auto [stop, error] = std::from_chars(digits.data(), end, number);
    if (error != std::errc() || (stop != end && !allowSuffix)) return std::nullopt;
    return std::abs(number) <= kLargestNumber ? std::optional(number) : std::nullopt;
}

}  // namespace

std::wstring_view Trim(std::wstring_view text) {
    text.remove_prefix(std::min(text.find_first_not_of(kWhiteSpace), text.size()));
    return text.substr(0, text.find_last_not_of(kWhiteSpace) + 1);
}

std::optional<double> LeadingNumber(std::wstring_view text) {
    return ParseNumber(text, true);
}

Scanner::Scanner(std::wstring_view text, std::wstring_view separators)
    : rest_(text), separators_(std::wstring(kWhiteSpace).append(separators)) {}

std::wstring_view Scanner::Line() {
    Require(!rest_.empty());
    if (!ok_) return {};
    const auto line = rest_.substr(0, rest_.find(L'\n'));
    rest_.remove_prefix(std::min(line.size() + 1, rest_.size()));
    return Trim(line);
}

double Scanner::Number() {
    rest_.remove_prefix(std::min(rest_.find_first_not_of(separators_), rest_.size()));
    const auto word = rest_.substr(0, rest_.find_first_of(separators_));
    rest_.remove_prefix(word.size());
    const auto number = ParseNumber(word, false);
    Require(number.has_value());
    return ok_ ? *number : 0;
}

std::vector<double> Scanner::Numbers(size_t count) {
    std::vector<double> numbers;
    while (ok_ && numbers.size() < count) numbers.push_back(Number());
    return numbers;
}

std::vector<double> Scanner::Angles(size_t count) {
    auto angles = Numbers(count);
    Require(std::ranges::is_sorted(angles));
    Require(std::ranges::all_of(angles, [](double angle) { return angle >= -180 && angle <= 360; }));
    return angles;
}

int Scanner::Whole(double number, int minimum, int maximum) {
    Require(number >= minimum && number <= maximum && number == std::floor(number));
    return ok_ ? static_cast<int>(number) : minimum;
}

}  // namespace model_standin
