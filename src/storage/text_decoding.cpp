#include "storage/text_decoding.h"

#include <optional>

#include "com/text.h"

namespace vantrel {
namespace {

constexpr wchar_t kReplacementCharacter = 0xFFFD;

// A byte beyond the end counts as zero.
unsigned ByteAt(std::string_view bytes, size_t index) {
    return index < bytes.size() ? static_cast<BYTE>(bytes[index]) : 0;
}

std::wstring DecodeUtf16(std::string_view bytes, bool bigEndian) {
    std::wstring text;
    for (size_t at = 0; at < bytes.size(); at += 2) {
        const unsigned first = ByteAt(bytes, at);
        const unsigned second = ByteAt(bytes, at + 1);
        const bool swapped = bigEndian && at + 1 < bytes.size();
        text += static_cast<wchar_t>(swapped ? first << 8 | second : second << 8 | first);
    }
    return text;
}

// The code point of a well-formed sequence of four bytes.
std::optional<unsigned> FourByteSequence(std::string_view bytes) {
    if (ByteAt(bytes, 0) > 0xF4) return std::nullopt;
    unsigned code = ByteAt(bytes, 0) & 0x07;
    for (size_t i = 1; i < 4; ++i) {
        if ((ByteAt(bytes, i) & 0xC0) != 0x80) return std::nullopt;
        code = code << 6 | (ByteAt(bytes, i) & 0x3F);
    }
    if (code < 0x10000 || code > 0x10FFFF) return std::nullopt;
    return code;
}

// More lenient than the system's decoder: sequences of two and three bytes are taken unchecked.
std::wstring DecodeUtf8(std::string_view bytes) {
    std::wstring text;
    for (size_t at = 0; at < bytes.size();) {
        const unsigned lead = ByteAt(bytes, at);
        const auto tail = [&](size_t index) { return ByteAt(bytes, at + index) & 0x3F; };
        if (lead < 0x80) {
            text += static_cast<wchar_t>(lead);
            at += 1;
        } else if (lead < 0xE0) {
            text += static_cast<wchar_t>((lead & 0x1F) << 6 | tail(1));
            at += 2;
        } else if (lead < 0xF0) {
            text += static_cast<wchar_t>((lead & 0x0F) << 12 | tail(1) << 6 | tail(2));
            at += 3;
        } else if (const auto code = FourByteSequence(bytes.substr(at))) {
            text += static_cast<wchar_t>(0xD800 + ((*code - 0x10000) >> 10));
            text += static_cast<wchar_t>(0xDC00 + (*code & 0x3FF));
            at += 4;
        } else {
            text += kReplacementCharacter;
            at += 1;
        }
    }
    return text;
}

std::wstring DecodeByMark(std::string_view bytes) {
    if (bytes.starts_with("\xFF\xFE")) return DecodeUtf16(bytes.substr(2), false);
    if (bytes.starts_with("\xFE\xFF")) return DecodeUtf16(bytes.substr(2), true);
    if (bytes.starts_with("\xEF\xBB\xBF")) return DecodeUtf8(bytes.substr(3));
    return com::ToWide(bytes.substr(0, bytes.find('\0')));
}

}  // namespace

std::wstring DecodeBytes(std::string_view bytes) {
    std::wstring text = DecodeByMark(bytes);
    if (const size_t end = text.find(L'\0'); end != text.npos) text.resize(end);
    return text;
}

}  // namespace vantrel
