#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace model_standin {

std::wstring_view Trim(std::wstring_view text);

// The number with which a text begins ("3000K"). A comma counts as the decimal mark.
std::optional<double> LeadingNumber(std::wstring_view text);

// Reads a photometric file by lines and by numbers. Like a stream it remembers a failure and gives empty
// values from then on, so that a parser asks once, at its end.
class Scanner {
public:
    // `separators` may stand between numbers besides white space.
    Scanner(std::wstring_view text, std::wstring_view separators);

    bool ok() const { return ok_; }
    void Require(bool condition) { ok_ = ok_ && condition; }

    // The rest of the current line, trimmed.
    std::wstring_view Line();

    // The next numbers, on whichever lines they stand.
    double Number();
    std::vector<double> Numbers(size_t count);
    std::vector<double> Angles(size_t count);  // must ascend

    // Requires a whole number within the limits.
    int Whole(double number, int minimum, int maximum);

private:
    std::wstring_view rest_;
    std::wstring separators_;
    bool ok_ = true;
};

// Finer than any goniophotometer steps, and small enough that no file can ask for much memory.
inline constexpr int kMaxPlanes = 721;
inline constexpr int kMaxAnglesPerPlane = 1801;

inline constexpr int kMaxLamps = 100000;

}  // namespace model_standin
