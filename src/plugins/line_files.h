// The text files that a script has open, each known to it by a number. They are in the thread's ANSI code
// page, and their lines end in CR LF.
#pragma once

#include <fstream>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

#include "com/handle.h"

namespace vantrel {

class LineReader {
public:
    explicit LineReader(const std::wstring& path);

    bool IsOpen() const noexcept { return stream_.is_open(); }

    // Nothing at the end of the file. What follows the last line break is a line even when it is empty, and a
    // line of more than 999 bytes comes in pieces of at most that many, which split no character.
    HRESULT Read(std::optional<std::wstring>& line);

private:
    std::ifstream stream_;
    std::optional<char> held_;  // the lead byte that the last piece could not hold with its character
};

class LineWriter {
public:
    enum class Mode { kAppend, kReplace };

    // Both modes make a file that is missing.
    LineWriter(const std::wstring& path, Mode mode) noexcept;

    bool IsOpen() const noexcept { return bool(file_); }

    // Nothing is buffered: other programs see the line at once.
    HRESULT Write(std::wstring_view line) const;

private:
    com::Handle file_;
};

// A handle that is not open gives E_INVALIDARG, one that is open for the other direction E_ACCESSDENIED.
class LineFiles {
public:
    // The file's handle, or 0 when it does not open. A path that is open already keeps its handle, which then
    // stands for the new stream.
    long OpenForReading(const std::wstring& path) { return Keep(path, LineReader(path)); }
    long OpenForWriting(const std::wstring& path, LineWriter::Mode mode) {
        return Keep(path, LineWriter(path, mode));
    }

    HRESULT Close(long handle) noexcept { return files_.erase(handle) ? S_OK : E_INVALIDARG; }

    HRESULT ReadLine(long handle, std::optional<std::wstring>& line);
    HRESULT WriteLine(long handle, std::wstring_view line);

private:
    using Stream = std::variant<LineReader, LineWriter>;

    struct File {
        std::wstring path;
        Stream stream;
    };

    long Keep(const std::wstring& path, Stream stream);
    long HandleFor(const std::wstring& path) const;

    template <class Direction, class Action>
    HRESULT With(long handle, Action action);

    std::map<long, File> files_;
};

}  // namespace vantrel
