#pragma once

#include <string>
#include <string_view>

namespace vantrel {

// Decodes UTF-16 of either byte order or UTF-8 where a byte-order mark says so, and otherwise the thread's
// ANSI code page. The text ends at its first U+0000.
std::wstring DecodeBytes(std::string_view bytes);

}  // namespace vantrel
