#include "storage/text_file.h"

#include <algorithm>
#include <cwctype>

#include "storage/file_archive.h"
#include "storage/stream_archive.h"
#include "storage/text_decoding.h"

namespace vantrel {
namespace {

bool IsWhitespace(wchar_t character) {
    return std::iswspace(character);
}

}  // namespace

bool CTextFile::LoadFromFile(const std::wstring& path) {
    try {
        CFileArchive archive(ArchiveLoad);
        archive.Open(path);
        return DecodeText(archive);
    } catch (const CArchiveBaseException&) {
        return false;
    }
}

bool CTextFile::LoadFromStream(IStream* stream) {
    CStreamArchive archive(ArchiveLoad, stream);
    return DecodeText(archive);
}

bool CTextFile::DecodeText(CArchiveBase& archive) {
    const DWORD size = archive.GetLength();
    std::string bytes;
    try {
        bytes.resize(size);
    } catch (const std::exception&) {
        return false;  // too large to be held
    }
    archive.ReadBytes(bytes.data(), size);
    AsArchiveFailure([&] { SetText(DecodeBytes(bytes)); });
    return true;
}

void CTextFile::SetText(std::wstring text) {
    text_ = std::move(text) + L'\n';
    position_ = 0;
}

bool CTextFile::ReadLine(std::wstring& line) {
    line.clear();
    if (position_ >= text_.size()) return false;

    // The text ends with a line feed, so there is an end, and a character after every CR.
    size_t end = text_.find_first_of(L"\r\n", position_);
    if (text_[end] == L'\r' && text_[end + 1] == L'\n') ++end;
    line.assign(text_, position_, end - position_);
    position_ = end + 1;
    return true;
}

void TrimLeftWhitespace(std::wstring& text) {
    text.erase(text.begin(), std::ranges::find_if_not(text, IsWhitespace));
}

void TrimRightWhitespace(std::wstring& text) {
    while (!text.empty() && IsWhitespace(text.back())) text.pop_back();
}

bool SplitKeyValue(std::wstring_view line, std::wstring& key, std::wstring& value) {
    if (const size_t equals = line.find(L'='); equals != line.npos) {
        if (equals > 0) key = line.substr(0, equals);
        value = line.substr(equals + 1);
    }
    return !key.empty() && !value.empty();
}

}  // namespace vantrel
