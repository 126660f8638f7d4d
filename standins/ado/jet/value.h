#pragma once

#include <cstdint>
#include <string>
#include <variant>
#include <vector>

namespace jet {

using Null = std::monostate;
using Bytes = std::vector<std::uint8_t>;

// A value as SQLite keeps it. Which VARIANT it becomes is a matter of its column's type.
using Value = std::variant<Null, long, double, std::wstring, Bytes>;
using Row = std::vector<Value>;

}  // namespace jet
