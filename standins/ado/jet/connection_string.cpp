/*
 * Splits a connection string by eating one view from the front, a key up to '=' and then its value
 * up to ';', so the two must be taken in turn. Quoted values lose their quotes on the way. The
 * provider is checked only after the whole string is read, so it may stand at any place in it.
 */
#include "standins/ado/jet/connection_string.h"

#include <algorithm>

#include "standins/ado/jet/failure.h"
#include "standins/ado/jet/texts.h"

namespace jet {
namespace {

// A failure quotes nothing of the string, which holds a password.
[[noreturn]] void Refuse() {
    throw Failure(DB_E_BADINITSTRING, L"malformed connection string");
}

std::wstring_view Trimmed(std::wstring_view text) {
    while (text.starts_with(L' ')) text.remove_prefix(1);
    while (text.ends_with(L' ')) text.remove_suffix(1);
    return text;
}

// Takes what stands before the separator off the front of `rest`, and the separator too.
std::wstring_view TakeUpTo(wchar_t separator, std::wstring_view& rest) {
    const std::wstring_view taken = rest.substr(0, rest.find(separator));
    // The last item has no separator: `taken` is then all of `rest`, and size() + 1 would go past
    // its end.
    rest.remove_prefix(std::min(taken.size() + 1, rest.size()));
    return Trimmed(taken);
}

std::wstring TakeValue(std::wstring_view& rest) {
    rest = Trimmed(rest);
    if (!rest.starts_with(L'"') && !rest.starts_with(L'\'')) {
        const std::wstring_view value = TakeUpTo(L';', rest);
        if (value.find_first_of(L"'\"") != value.npos) Refuse();
        return std::wstring(value);
    }
    const auto value = TakeQuoted(rest);
    // Only blanks may stand between the closing quote and the semicolon: "a;b" ; gives a;b, while
    // "a"b; is refused.
    if (!value || !TakeUpTo(L';', rest).empty()) Refuse();
    return *value;
}

}  // namespace

ConnectionString ParseConnectionString(std::wstring_view text) {
    ConnectionString result;
    std::wstring provider;
    while (!Trimmed(text).empty()) {
        if (text.find(L'=') == text.npos) Refuse();
        const std::wstring_view key = TakeUpTo(L'=', text);
        if (com::EqualsIgnoreCase(key, L"Provider")) {
            provider = TakeValue(text);
        } else if (com::EqualsIgnoreCase(key, L"Data Source")) {
            result.file = TakeValue(text);
        } else if (com::EqualsIgnoreCase(key, L"Jet OLEDB:Database Password")) {
            result.password = TakeValue(text);
        } else {
            Refuse();
        }
    }
    // A string that names no provider leaves this empty and is refused too.
    if (!com::EqualsIgnoreCase(provider, L"Microsoft.Jet.OLEDB.4.0"))
        throw Failure(adErrProviderNotFound, L"no such provider");
    return result;
}

}  // namespace jet
