#include "luminaire/reader/spectrum_text.h"

#include <cwchar>
#include <map>

#include "com/text.h"
#include "storage/csv_file.h"

namespace vantrel {

bool ParseSpectrumText(std::wstring text, std::vector<long>& wavelengths, std::vector<double>& values) {
    CCsvFile lines;
    lines.SetSeparators(L" \t\r\n");
    lines.SetText(std::move(text));

    std::multimap<long, double> pairs;
    for (std::vector<std::wstring> fields; lines.ReadRecord(fields);) {
        if (fields.size() < 2) continue;
        std::wstring& value = fields[1];
        if (const size_t comma = value.find(L','); comma != value.npos) value[comma] = L'.';
        pairs.emplace(std::wcstol(fields[0].c_str(), nullptr, 10), com::LeadingNumber(value));
    }
    if (pairs.empty()) return false;

    wavelengths.clear();
    values.clear();
    for (const auto& [wavelength, value] : pairs) {
        wavelengths.push_back(wavelength);
        values.push_back(value);
    }
    return true;
}

}  // namespace vantrel
