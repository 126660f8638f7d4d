/*
 * Makes names for named pipes, turns a name into the path that Windows opens, and judges names
 * that others supply. MakePipePath checks nothing itself, so a name from a peer has to pass
 * IsSafePipeName first.
 */
#include "communication/pipe_names.h"

#include <chrono>
#include <cstring>
#include <random>
#include <ranges>

#include <fmt/xchar.h>

#include "communication/cryptography.h"

namespace Tessfeld::Communication {
namespace {

uint32_t GenerateRandomUInt32() {
    uint32_t value = 0;
    if (const auto bytes = GenerateRandomBytes(sizeof value)) {
        std::memcpy(&value, bytes->data(), sizeof value);
        return value;
    }
    // A pipe name must differ from the others; it need not be secret.
    std::mt19937 twister(std::chrono::steady_clock::now().time_since_epoch().count());
    return std::uniform_int_distribution<uint32_t>(1, INT32_MAX)(twister);
}

// Windows trims dots and blanks from the end of an element.
bool LeadsUp(std::wstring_view element) noexcept {
    // Thus "..", "..." and ".. ." lead up, whereas "..a" does not.
    return element.starts_with(L"..") && element.find_first_not_of(L". ") == element.npos;
}

}  // namespace

std::wstring MakeClientPipeName() {
    // Each half is padded to eight digits, so 0x2A becomes 0000002A and the name's length stays
    // the same.
    return fmt::format(L"Tessfeld/Communication/Client/{:08X}{:08X}", GenerateRandomUInt32(),
                       GenerateRandomUInt32());
}

std::wstring MakePipePath(std::wstring_view pipeName) {
    return std::wstring(LR"(\\.\pipe\)").append(pipeName);
}

bool IsSafePipeName(std::wstring_view pipeName) noexcept {
    // A backslash separates elements too, unseen by the split below, and a null would cut the path
    // short.
    if (pipeName.empty() || pipeName.find(L'\\') != pipeName.npos || pipeName.find(L'\0') != pipeName.npos)
        return false;
    for (const auto element : std::views::split(pipeName, L'/')) {
        if (LeadsUp({element.begin(), element.end()})) return false;
    }
    return true;
}

}  // namespace Tessfeld::Communication
