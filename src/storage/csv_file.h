#pragma once

#include <string>
#include <vector>

#include "storage/text_file.h"

namespace vantrel {

// A text file whose lines are records. There is no quoting, and no field is empty.
class CCsvFile : public CTextFile {
public:
    using CTextFile::CTextFile;

    // Each character is a separator, and a run of them counts as one.
    void SetSeparators(std::wstring separators) noexcept { separators_ = std::move(separators); }

    // The fields of the next line, which is trimmed first. False at the end of the text, not for a blank
    // line.
    bool ReadRecord(std::vector<std::wstring>& fields);

private:
    std::wstring separators_ = L"\t\r\n";
};

}  // namespace vantrel
