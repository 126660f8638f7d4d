/*
 * Splits lines into fields by jumping from the start of each field to the separator behind it.
 */
#include "storage/csv_file.h"

namespace vantrel {

bool CCsvFile::ReadRecord(std::vector<std::wstring>& fields) {
    fields.clear();
    std::wstring line;
    if (!ReadLine(line)) return false;
    TrimLeftWhitespace(line);
    TrimRightWhitespace(line);

    for (size_t start = line.find_first_not_of(separators_); start != line.npos;) {
        const size_t end = line.find_first_of(separators_, start);
        fields.push_back(line.substr(start, end - start));
        // After the last field `end` is npos, so this gives npos and ends the loop.
        start = line.find_first_not_of(separators_, end);
    }
    return true;
}

}  // namespace vantrel
