#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace glimforge {

// The tokens of CSS text as browsers read them (CSS Syntax): what the check needs of them to
// tell which name files. Comments are passed over; numbers, hashes and the like come as Other.
enum class CssTokenType {
    Whitespace,
    Ident,
    Function,   // a name and its '(': "url(" with a string after it, "image-set(", "rgb("
    AtKeyword,  // "@import": the name without the '@'
    String,
    BadString,  // a string that a line break cuts off: whatever takes it is dropped
    Url,        // url(...) without quotes
    BadUrl,     // url(...) that a quote, a '(' or a stray blank spoils: it loads nothing
    OpenParen,
    CloseParen,
    OpenSquare,
    CloseSquare,
    OpenCurly,
    CloseCurly,
    Semicolon,
    MarkupComment,  // "<!--" or "-->", which a sheet passes over at its top
    Other,
    End,
};

struct CssToken {
    CssTokenType type = CssTokenType::End;
    std::string value;  // a name, string or URL with its escapes decoded
    bool cut = false;   // the value is the start of a longer one (see iLongestValue)
    size_t offset = 0;  // where the token starts in the text
};

class CssTokenizer {
public:
    // Values longer than iLongestValue bytes are kept only that far, so that a huge one costs
    // no memory.
    CssTokenizer(std::string_view css, size_t iLongestValue);

    // The next token into token (its value's memory reused); End at the text's end.
    void Next(CssToken& token);

private:
    char At(size_t i) const { return i < m_css.size() ? m_css[i] : '\0'; }
    bool IsEnd(size_t i) const { return i >= m_css.size(); }
    bool ValidEscape(size_t i) const;
    bool StartsIdent(size_t i) const;
    bool StartsNumber(size_t i) const;
    void Keep(CssToken& token, std::string_view text) const;
    void KeepEscape(CssToken& token);
    void Name(CssToken& token);
    void Number();
    void IdentLike(CssToken& token);
    void UrlToken(CssToken& token);
    void BadUrlRemnants();
    void StringToken(CssToken& token);

    std::string_view m_css;
    size_t m_iLongestValue;
    size_t m_i = 0;
};

}  // namespace glimforge
