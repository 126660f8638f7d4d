#pragma once

#include <string>
#include <string_view>

namespace catalogue {

enum class Kind {
    kRelational,
    kImage,
    kLamps,
    kBare,  // without tables or queries
};

// Makes a catalogue that holds no articles. Throws jet::Failure, also if the file exists already.
void Create(Kind kind, const std::wstring& file, std::wstring_view password);

}  // namespace catalogue
