#include "plugins/line_files.h"

#include <array>
#include <filesystem>

#include "com/result.h"
#include "com/text.h"
#include "storage/checksums.h"

namespace vantrel {
namespace {

constexpr size_t kLongestLine = 999;

// Whether the text's last byte leads a character of two bytes in the thread's ANSI code page.
bool EndsInsideACharacter(std::string_view text) noexcept {
    size_t at = 0;
    while (at < text.size()) at += IsDBCSLeadByteEx(CP_THREAD_ACP, static_cast<BYTE>(text[at])) ? 2 : 1;
    return at > text.size();
}

}  // namespace

LineReader::LineReader(const std::wstring& path) : stream_(std::filesystem::path(path)) {}

HRESULT LineReader::Read(std::optional<std::wstring>& line) {
    line.reset();
    if (!held_ && stream_.eof()) return S_OK;
    // At most one piece is read from the file, so that a line of any length takes no more memory than that.
    std::array<char, kLongestLine + 1> piece;
    size_t size = 0;
    if (held_) piece[size++] = *held_;
    if (!stream_.eof()) {
        stream_.get(piece.data() + size, piece.size() - size, '\n');
        if (stream_.bad()) return com::FromWin32(ERROR_READ_FAULT);
        size += stream_.gcount();
        stream_.clear(stream_.rdstate() & std::ios::eofbit);  // an empty line is no failure
    }
    held_.reset();
    std::string_view bytes(piece.data(), size);
    if (bytes.size() == kLongestLine && EndsInsideACharacter(bytes)) {
        // The lead byte waits here for the next piece, which then starts with the whole character; the line
        // goes on there even when a break follows. It is not handed back to the stream: a text stream may
        // seek for that, which miscounts the line breaks after it and fails where the stream cannot seek.
        held_ = bytes.back();
        bytes.remove_suffix(1);
    } else if (!stream_.eof() && stream_.peek() == '\n') {
        // A line break right after a full piece still ends that line, and brings no empty one.
        stream_.ignore();
    }
    line = com::ToWide(bytes);
    return S_OK;
}

LineWriter::LineWriter(const std::wstring& path, Mode mode) noexcept
    : file_(CreateFileW(path.c_str(), GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                        mode == Mode::kAppend ? OPEN_ALWAYS : CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL,
                        nullptr)) {}

HRESULT LineWriter::Write(std::wstring_view line) const {
    std::string bytes;
    for (const char byte : com::ToNarrow(line) + '\n') {
        if (byte == '\n') bytes += '\r';
        bytes += byte;
    }
    // Others may have written meanwhile. A device has no end to go to, and needs none.
    SetFilePointerEx(file_.Get(), {}, nullptr, FILE_END);
    DWORD written = 0;
    if (!WriteFile(file_.Get(), bytes.data(), bytes.size(), &written, nullptr)) return com::LastError();
    return written == bytes.size() ? S_OK : com::FromWin32(ERROR_WRITE_FAULT);
}

template <class Direction, class Action>
HRESULT LineFiles::With(long handle, Action action) {
    const auto file = files_.find(handle);
    if (file == files_.end()) return E_INVALIDARG;
    Direction* const stream = std::get_if<Direction>(&file->second.stream);
    return stream ? action(*stream) : E_ACCESSDENIED;
}

HRESULT LineFiles::ReadLine(long handle, std::optional<std::wstring>& line) {
    return With<LineReader>(handle, [&](LineReader& reader) { return reader.Read(line); });
}

HRESULT LineFiles::WriteLine(long handle, std::wstring_view line) {
    return With<LineWriter>(handle, [&](const LineWriter& writer) { return writer.Write(line); });
}

long LineFiles::Keep(const std::wstring& path, Stream stream) {
    if (!std::visit([](const auto& opened) { return opened.IsOpen(); }, stream)) return 0;
    const long handle = HandleFor(path);
    files_.insert_or_assign(handle, File{path, std::move(stream)});
    return handle;
}

long LineFiles::HandleFor(const std::wstring& path) const {
    for (const auto& [handle, file] : files_) {
        if (file.path == path) return handle;
    }
    // Scripts may count on the checksum, so it gives way only where it means "not open" or another file.
    const std::string narrowPath = com::ToNarrow(path);
    DWORD number = CalcCrc32(narrowPath.data(), narrowPath.size());
    while (number == 0 || files_.contains(number)) ++number;
    return number;
}

}  // namespace vantrel
