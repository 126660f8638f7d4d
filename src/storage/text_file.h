// Small text files, read whole and handed out line by line.
#pragma once

#include <windows.h>

#include <string>
#include <string_view>

namespace vantrel {

class CArchiveBase;

// Every load replaces the text, ends it with one more line feed, and rewinds.
class CTextFile {
public:
    CTextFile() = default;

    // A file that cannot be read has no lines.
    explicit CTextFile(const std::wstring& path) { LoadFromFile(path); }

    bool LoadFromFile(const std::wstring& path);

    // The stream or archive must stand at its start. Its failures are thrown as CArchiveBaseException.
    bool LoadFromStream(IStream* stream);
    bool DecodeText(CArchiveBase& archive);

    void SetText(std::wstring text);

    // A line ends at LF or at a lone CR. The CR of a CR LF stays in the line. False at the end of the text.
    bool ReadLine(std::wstring& line);

private:
    std::wstring text_;
    size_t position_ = 0;
};

// A text file of "key=value" lines.
using CConfigFile = CTextFile;

void TrimLeftWhitespace(std::wstring& text);
void TrimRightWhitespace(std::wstring& text);

// Splits at the first "=" and trims nothing. True when neither `key` nor `value` is empty afterwards. Pass
// both empty: a line without "=" changes neither, and one that starts with it leaves the key.
bool SplitKeyValue(std::wstring_view line, std::wstring& key, std::wstring& value);

}  // namespace vantrel
