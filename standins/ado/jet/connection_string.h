#pragma once

#include <string>
#include <string_view>

namespace jet {

struct ConnectionString {
    std::wstring file;
    std::wstring password;
};

// Reads "key=value;key=value;". A value that holds a semicolon or a quote must stand in quotes of either
// kind, which are doubled inside it. Any provider but Jet 4.0 and any unknown key is refused.
ConnectionString ParseConnectionString(std::wstring_view text);

}  // namespace jet
