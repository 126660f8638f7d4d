/*
 * Cuts Jet's SQL into tokens and reads them back in order. Tokenize has Scan pick a scanner by the
 * first character, then drops that token from the front and goes on with the rest. Blanks survive
 * as one space in a token's spelling, so Spell can join tokens into a statement again. TokenReader
 * walks the tokens with one position, which Take and Accept move forward, and whatever it cannot
 * use ends in Refuse, which throws a Failure.
 */
#include "standins/ado/jet/tokens.h"

#include <algorithm>
#include <cwctype>

#include "standins/ado/jet/failure.h"
#include "standins/ado/jet/texts.h"

namespace jet {
namespace {

// ScanSymbol takes the first match, so "<=" must stand before "<", or it would be read as two
// symbols.
constexpr std::wstring_view kSymbols[] = {L"<>", L"<=", L">=", L"<", L">", L"=", L"(", L")", L",",
                                          L".",  L";",  L"?",  L"+", L"-", L"*", L"/", L"&"};

bool IsDigit(wchar_t c) {
    return c >= L'0' && c <= L'9';
}

bool IsWordLetter(wchar_t c) {
    return c == L'_' || c > 0x7F || std::iswalnum(c);
}

// Each of the scanners gives the length of the token with which `rest` begins.

size_t ScanText(std::wstring_view rest, std::wstring& value) {
    // TakeQuoted shortens `rest`, so the difference in size counts the quotes too: 'it''s' has
    // length 7 and the value it's.
    const size_t size = rest.size();
    auto text = TakeQuoted(rest);
    if (!text) throw Failure(kSyntaxError, L"a text does not end");
    value = std::move(*text);
    return size - rest.size();
}

size_t ScanBracketed(std::wstring_view rest, std::wstring& value) {
    // Stopping at either bracket refuses a "[" inside a name, along with "[]" and a name that does
    // not end.
    const size_t end = rest.find_first_of(L"[]", 1);
    if (end == rest.npos || end == 1 || rest[end] != L']') throw Failure(kSyntaxError, L"invalid brackets");
    value = rest.substr(1, end - 1);
    return end + 1;
}

size_t ScanNumber(std::wstring_view rest) {
    // Scan has checked the first character, so `rest[i - 1]` exists. A sign belongs to the number
    // only after an e: 1e-5 is one token, 1-5 is three.
    size_t i = 1;
    const auto isExponentSign = [&] {
        return (rest[i] == L'+' || rest[i] == L'-') && (rest[i - 1] == L'e' || rest[i - 1] == L'E');
    };
    while (i < rest.size() && (IsWordLetter(rest[i]) || rest[i] == L'.' || isExponentSign())) ++i;
    return i;
}

size_t ScanSymbol(std::wstring_view rest) {
    for (const std::wstring_view symbol : kSymbols) {
        if (rest.starts_with(symbol)) return symbol.size();
    }
    throw Failure(kSyntaxError, L"unknown symbol " + std::wstring(1, rest[0]));
}

Token Scan(std::wstring_view rest) {
    Token token;
    size_t length = 0;
    if (rest[0] == L'\'' || rest[0] == L'"') {
        token.kind = Token::kText;
        length = ScanText(rest, token.value);
    } else if (rest[0] == L'[') {
        token.kind = Token::kBracketed;
        length = ScanBracketed(rest, token.value);
    } else if (IsDigit(rest[0]) || (rest[0] == L'.' && rest.size() > 1 && IsDigit(rest[1]))) {
        token.kind = Token::kNumber;
        length = ScanNumber(rest);
    } else if (IsWordLetter(rest[0])) {
        token.kind = Token::kWord;
        length = std::ranges::find_if_not(rest, IsWordLetter) - rest.begin();
    } else {
        token.kind = Token::kSymbol;
        length = ScanSymbol(rest);
    }
    token.spelling = rest.substr(0, length);
    if (token.kind != Token::kText && token.kind != Token::kBracketed) token.value = token.spelling;
    return token;
}

}  // namespace

bool Token::Is(std::wstring_view word) const {
    return (kind == kWord || kind == kSymbol) && com::EqualsIgnoreCase(value, word);
}

std::vector<Token> Tokenize(std::wstring_view sql, Comments comments) {
    std::vector<Token> tokens;
    bool afterBlank = false;
    while (!sql.empty()) {
        if (sql.starts_with(L"--")) {
            if (comments == Comments::kRefused) throw Failure(kSyntaxError, L"Jet knows no comments");
            // The line break stays, and then counts as the blank before the next token.
            sql.remove_prefix(std::min(sql.find(L'\n'), sql.size()));
        } else if (std::iswspace(sql[0])) {
            sql.remove_prefix(1);
            afterBlank = true;
        } else {
            Token& token = tokens.emplace_back(Scan(sql));
            // This must come before the blank is added, while the spelling is still as long as its
            // source.
            sql.remove_prefix(token.spelling.size());
            if (afterBlank) token.spelling.insert(0, 1, L' ');
            afterBlank = false;
        }
    }
    return tokens;
}

std::wstring Spell(std::span<const Token> tokens) {
    std::wstring sql;
    for (const Token& token : tokens) sql += token.spelling;
    return sql;
}

const Token& TokenReader::Peek(int offset) const {
    static const Token kNone;
    // A negative sum wraps to a huge position, so looking back past the start gives kNone as well.
    const size_t position = position_ + offset;
    return position < tokens_.size() ? tokens_[position] : kNone;
}

const Token& TokenReader::Take() {
    if (AtEnd()) Refuse();
    return tokens_[position_++];
}

const std::wstring& TokenReader::TakeName() {
    if (!Peek().IsName()) Refuse();
    return Take().value;
}

int TokenReader::TakeCount() {
    const Token& token = Peek();
    // Nine digits reach 999999999 at most, which fits an int, so std::stoi cannot overflow.
    if (token.kind != Token::kNumber || token.value.size() > 9 ||
        !std::ranges::all_of(token.value, IsDigit)) {
        Refuse();
    }
    return std::stoi(Take().value);
}

// Moves on only if the word matches, so a caller can try several in turn.
bool TokenReader::Accept(std::wstring_view word) {
    if (!Peek().Is(word)) return false;
    ++position_;
    return true;
}

void TokenReader::Expect(std::wstring_view word) {
    if (!Accept(word)) Refuse();
}

void TokenReader::ExpectEnd() const {
    if (!AtEnd()) Refuse();
}

void TokenReader::Refuse() const {
    throw Failure(kSyntaxError, L"syntax error at \"" + Peek().value + L"\" in " + Spell(tokens_));
}

}  // namespace jet
