#pragma once

#include <string>

namespace vantrel {

enum class PhotometricFileType : unsigned { kEulumdat = 0, kIes = 1, kTm14 = 2, kLtli = 3, kUnknown = 4 };

// Goes by the file's content, never by its name. A file that is missing or cannot be read is kUnknown.
PhotometricFileType DetectPhotometricFileType(const std::wstring& path);

}  // namespace vantrel
