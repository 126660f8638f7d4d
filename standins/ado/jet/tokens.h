// The words of Jet's SQL.
#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace jet {

struct Token {
    enum Kind { kEnd, kWord, kBracketed, kText, kNumber, kSymbol };

    // Whether this is the given keyword or symbol. A name in brackets never is.
    bool Is(std::wstring_view word) const;
    bool IsName() const { return kind == kWord || kind == kBracketed; }

    Kind kind = kEnd;
    std::wstring value;     // without brackets or quotes
    std::wstring spelling;  // as written, after one blank if it followed white space
};

// Jet knows no comments; only scripts have them, from "--" to the end of the line.
enum class Comments { kRefused, kSkipped };

std::vector<Token> Tokenize(std::wstring_view sql, Comments comments = Comments::kRefused);
std::wstring Spell(std::span<const Token> tokens);

// Reads tokens from front to back. Whatever does not find what it needs throws a syntax error.
class TokenReader {
public:
    explicit TokenReader(std::span<const Token> tokens) : tokens_(tokens) {}

    bool AtEnd() const { return position_ >= tokens_.size(); }
    std::span<const Token> Rest() const { return tokens_.subspan(position_); }
    // A token near the next one, which has the offset 0. Beyond either end it is of the kind kEnd.
    const Token& Peek(int offset = 0) const;

    const Token& Take();
    const std::wstring& TakeName();
    int TakeCount();
    bool Accept(std::wstring_view word);
    void Expect(std::wstring_view word);
    void ExpectEnd() const;

    [[noreturn]] void Refuse() const;

private:
    std::span<const Token> tokens_;
    size_t position_ = 0;
};

}  // namespace jet
