// The addresses of streams inside packages, as HTML pages use them.
#pragma once

#include <string>
#include <string_view>

namespace vantrel {

// "orrelo://Prefix@C:/Data/ManufInfos.opk!/Acme/default.htm". The prefix may be empty. Nothing is escaped.
std::wstring MakePackageUrl(std::wstring_view prefix, std::wstring packagePath, std::wstring streamPath);

// "C:\Data\ManufInfos.opk!/Acme/default.htm"
std::wstring JoinPackagePath(std::wstring packagePath, std::wstring streamPath);

// Makes ":" the second character of a path that is not empty.
void EnsureDriveColon(std::wstring& path);

void ToForwardSlashes(std::wstring& path) noexcept;

}  // namespace vantrel
