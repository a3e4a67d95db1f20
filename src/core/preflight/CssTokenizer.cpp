/*
 * Splits CSS text into tokens by the CSS Syntax steps, keeping only what is needed to tell which
 * names are files. Next skips comments, records the token's offset and dispatches on the first
 * character. The helpers all advance the shared cursor m_i and append decoded text through Keep,
 * which caps each value at m_iLongestValue. At returns '\0' past the end so look-ahead needs no
 * bounds checks; IsEnd tells the real end from a NUL byte. A name followed by '(' becomes a
 * Function, and "url(" without a quote becomes a Url or BadUrl token read up to its ')'.
 */
#include "core/preflight/CssTokenizer.h"

#include "core/platform/Utf8.h"
#include "core/preflight/LongReferences.h"
#include "core/preflight/MarkupText.h"

namespace glimforge {

namespace {

constexpr char32_t kReplacement = 0xFFFD;

bool IsDigit(char character) {
    return character >= '0' && character <= '9';
}

bool IsCssSpace(char character) {
    return character == ' ' || character == '\t' || character == '\n' || character == '\r' ||
           character == '\f';
}

bool IsNameStart(char character) {
    const char lower = static_cast<char>(character | 0x20);
    // OR-ing 0x20 lowers ASCII letters, and every byte from 0x80 up counts, so names in UTF-8 pass
    // whole.
    return (lower >= 'a' && lower <= 'z') || character == '_' ||
           static_cast<unsigned char>(character) >= 0x80;
}

bool IsNameCharacter(char character) {
    return IsNameStart(character) || IsDigit(character) || character == '-';
}

bool IsNonPrintable(char character) {
    const auto byte = static_cast<unsigned char>(character);
    return byte <= 0x08 || byte == 0x0B || (byte >= 0x0E && byte <= 0x1F) || byte == 0x7F;
}

bool IsUrlName(const CssToken& token) {
    const std::string& sName = token.value;
    // A cut value only starts the name, so with a limit of 3, "urlx" kept as "url" is not taken
    // for url(.
    return !token.cut && sName.size() == 3 && (sName[0] | 0x20) == 'u' &&
           (sName[1] | 0x20) == 'r' && (sName[2] | 0x20) == 'l';
}

}  // namespace

CssTokenizer::CssTokenizer(std::string_view css, size_t iLongestValue)
    : m_css(css), m_iLongestValue(iLongestValue) {}

bool CssTokenizer::ValidEscape(size_t i) const {
    // A backslash followed by a line break, or by the text's end, is not an escape.
    return At(i) == '\\' && !IsEnd(i + 1) && At(i + 1) != '\n' && At(i + 1) != '\r' &&
           At(i + 1) != '\f';
}

bool CssTokenizer::StartsIdent(size_t i) const {
    if (At(i) == '-') {
        // "-a", "--x" and "-\31" start identifiers; a lone "-" before a digit or a space does not.
        return IsNameStart(At(i + 1)) || At(i + 1) == '-' || ValidEscape(i + 1);
    }
    return IsNameStart(At(i)) || ValidEscape(i);
}

bool CssTokenizer::StartsNumber(size_t i) const {
    if (At(i) == '+' || At(i) == '-') {
        ++i;
    }
    // "-3" and "+.5" start numbers, while "." alone or "+a" do not.
    return IsDigit(At(i)) || (At(i) == '.' && IsDigit(At(i + 1)));
}

void CssTokenizer::Keep(CssToken& token, std::string_view text) const {
    if (token.cut) {
        return;
    }
    // Keep never lets the value grow past the limit, so iRoom cannot underflow; text that fits
    // exactly is not cut.
    const size_t iRoom = m_iLongestValue - token.value.size();
    if (text.size() > iRoom) {
        token.cut = true;
        // Only the start returned by Utf8Start is kept; once the token is cut, later text is
        // dropped by the early return.
        text = Utf8Start(text, iRoom);
    }
    token.value.append(text);
}

// m_i stands on the backslash of a valid escape, or of one the text's end cuts off.
void CssTokenizer::KeepEscape(CssToken& token) {
    ++m_i;
    char32_t point = kReplacement;
    // Up to six hex digits are read, and one whitespace after them is consumed, so "\41 B" gives
    // "AB".
    if (HexDigitValue(At(m_i)) >= 0) {
        point = 0;
        for (int iDigits = 0; iDigits < 6 && HexDigitValue(At(m_i)) >= 0; ++iDigits, ++m_i) {
            point = point * 16 + static_cast<char32_t>(HexDigitValue(At(m_i)));
        }
        if (IsCssSpace(At(m_i))) {
            ++m_i;
        }
        // Zero, anything beyond Unicode, and surrogates become U+FFFD.
        if (point == 0 || point > 0x10FFFF || (point >= 0xD800 && point < 0xE000)) {
            point = kReplacement;
        }
    } else if (!IsEnd(m_i)) {
        // The character itself, the whole of a UTF-8 sequence.
        size_t iEnd = m_i + 1;
        // Continuation bytes (10xxxxxx) are taken with their lead byte so that a multibyte
        // character is kept whole.
        while (!IsEnd(iEnd) && (static_cast<unsigned char>(At(iEnd)) & 0xC0) == 0x80) {
            ++iEnd;
        }
        Keep(token, m_css.substr(m_i, iEnd - m_i));
        m_i = iEnd;
        return;
    }
    // Reached after hex digits, or with U+FFFD when the backslash is the text's last character.
    std::string sCharacter;
    AppendUtf8(sCharacter, point);
    Keep(token, sCharacter);
}

void CssTokenizer::Name(CssToken& token) {
    while (true) {
        const size_t iStart = m_i;
        // The loop alternates runs of name characters with escapes until neither follows.
        while (!IsEnd(m_i) && IsNameCharacter(m_css[m_i])) {
            ++m_i;
        }
        Keep(token, m_css.substr(iStart, m_i - iStart));
        if (!ValidEscape(m_i)) {
            return;
        }
        KeepEscape(token);
    }
}

// A number, and the unit or '%' after it, which may be a name such as "url".
void CssTokenizer::Number() {
    if (At(m_i) == '+' || At(m_i) == '-') {
        ++m_i;
    }
    while (IsDigit(At(m_i))) {
        ++m_i;
    }
    if (At(m_i) == '.' && IsDigit(At(m_i + 1))) {
        for (++m_i; IsDigit(At(m_i)); ++m_i) {
        }
    }
    // An exponent is consumed only when a digit follows the 'e' and its optional sign, so in "1em"
    // the "em" is left to be read as the unit.
    const char exponent = static_cast<char>(At(m_i) | 0x20);
    const size_t iDigit = At(m_i + 1) == '+' || At(m_i + 1) == '-' ? m_i + 2 : m_i + 1;
    if (exponent == 'e' && IsDigit(At(iDigit))) {
        for (m_i = iDigit; IsDigit(At(m_i)); ++m_i) {
        }
    }
    // The unit goes into a throwaway token, so the number stays Other with no value; a '(' after a
    // unit is not consumed and comes next as OpenParen.
    if (StartsIdent(m_i)) {
        CssToken unit;
        Name(unit);
    } else if (At(m_i) == '%') {
        ++m_i;
    }
}

void CssTokenizer::IdentLike(CssToken& token) {
    Name(token);
    if (At(m_i) != '(') {
        token.type = CssTokenType::Ident;
        return;
    }
    ++m_i;
    token.type = CssTokenType::Function;
    if (IsUrlName(token)) {
        // All whitespace but the last is skipped; if a quote then follows, the token stays a
        // Function and the string comes as separate tokens, as in url(  "a.png").
        while (IsCssSpace(At(m_i)) && IsCssSpace(At(m_i + 1))) {
            ++m_i;
        }
        const size_t iQuote = IsCssSpace(At(m_i)) ? m_i + 1 : m_i;
        if (At(iQuote) != '"' && At(iQuote) != '\'') {
            UrlToken(token);
        }
    }
}

// url( without a quote: the address runs to the ')'.
void CssTokenizer::UrlToken(CssToken& token) {
    token.type = CssTokenType::Url;
    // The value held "url", so it is reset before the address is kept.
    token.value.clear();
    token.cut = false;
    while (IsCssSpace(At(m_i))) {
        ++m_i;
    }
    while (!IsEnd(m_i)) {
        const char character = m_css[m_i];
        if (character == ')') {
            ++m_i;
            return;
        }
        // Whitespace is allowed only before the ')', so "url(a.png  )" gives Url "a.png", while
        // "url(a b)" gives BadUrl.
        if (IsCssSpace(character)) {
            while (IsCssSpace(At(m_i))) {
                ++m_i;
            }
            if (IsEnd(m_i) || At(m_i) == ')') {
                m_i += IsEnd(m_i) ? 0 : 1;
                return;
            }
            break;
        }
        if (character == '"' || character == '\'' || character == '(' ||
            IsNonPrintable(character) || (character == '\\' && !ValidEscape(m_i))) {
            break;
        }
        if (character == '\\') {
            KeepEscape(token);
            continue;
        }
        const size_t iStart = m_i;
        while (!IsEnd(m_i) && m_css[m_i] != ')' && m_css[m_i] != '\\' && m_css[m_i] != '"' &&
               m_css[m_i] != '\'' && m_css[m_i] != '(' && !IsCssSpace(m_css[m_i]) &&
               !IsNonPrintable(m_css[m_i])) {
            ++m_i;
        }
        Keep(token, m_css.substr(iStart, m_i - iStart));
    }
    // The loop ran out at the text's end rather than breaking on a spoiling character.
    if (IsEnd(m_i)) {
        return;  // cut off by the text's end, yet read as a URL
    }
    token.type = CssTokenType::BadUrl;
    // The rest of the bad URL is consumed up to and including its ')'; escapes are passed over so
    // "\)" does not end it.
    BadUrlRemnants();
}

void CssTokenizer::BadUrlRemnants() {
    CssToken ignored;
    while (!IsEnd(m_i)) {
        if (m_css[m_i] == ')') {
            ++m_i;
            return;
        }
        if (ValidEscape(m_i)) {
            KeepEscape(ignored);
            // Decoded escapes are thrown away at once, so skipping a long bad URL keeps no text.
            ignored.value.clear();
        } else {
            ++m_i;
        }
    }
}

void CssTokenizer::StringToken(CssToken& token) {
    const char quote = m_css[m_i++];
    token.type = CssTokenType::String;
    while (!IsEnd(m_i)) {
        const char character = m_css[m_i];
        if (character == quote) {
            ++m_i;
            return;
        }
        // An unescaped line break leaves it unconsumed and marks the string BadString.
        if (character == '\n') {
            token.type = CssTokenType::BadString;
            return;  // the line break stays, as the next token
        }
        if (character == '\\') {
            // A backslash that ends the text is dropped and nothing is kept.
            if (IsEnd(m_i + 1)) {
                ++m_i;
            } else if (At(m_i + 1) == '\n') {
                m_i += 2;  // a line continued
            } else {
                KeepEscape(token);
            }
            continue;
        }
        const size_t iStart = m_i;
        while (!IsEnd(m_i) && m_css[m_i] != quote && m_css[m_i] != '\n' && m_css[m_i] != '\\') {
            ++m_i;
        }
        Keep(token, m_css.substr(iStart, m_i - iStart));
    }
}

void CssTokenizer::Next(CssToken& token) {
    // Comments are skipped before the offset is set; an unclosed comment runs to the end, and End
    // is returned.
    while (At(m_i) == '/' && At(m_i + 1) == '*') {
        const size_t iEnd = m_css.find("*/", m_i + 2);
        m_i = iEnd == std::string_view::npos ? m_css.size() : iEnd + 2;
    }
    token.value.clear();
    token.cut = false;
    token.offset = m_i;
    token.type = CssTokenType::Other;
    if (IsEnd(m_i)) {
        token.type = CssTokenType::End;
        return;
    }
    const char character = m_css[m_i];
    if (IsCssSpace(character)) {
        while (IsCssSpace(At(m_i))) {
            ++m_i;
        }
        token.type = CssTokenType::Whitespace;
    } else if (character == '"' || character == '\'') {
        StringToken(token);
    } else if (StartsNumber(m_i)) {
        Number();
    } else if (character == '-' && At(m_i + 1) == '-' && At(m_i + 2) == '>') {
        m_i += 3;
        token.type = CssTokenType::MarkupComment;
    } else if (character == '<' && m_css.compare(m_i + 1, 3, "!--") == 0) {
        m_i += 4;
        token.type = CssTokenType::MarkupComment;
    } else if (character == '@' && StartsIdent(m_i + 1)) {
        ++m_i;
        Name(token);
        token.type = CssTokenType::AtKeyword;
    } else if (StartsIdent(m_i)) {
        IdentLike(token);
    } else if (character == '#' && (IsNameCharacter(At(m_i + 1)) || ValidEscape(m_i + 1))) {
        ++m_i;
        // A hash's name is consumed and then cleared, so the token is Other with no value.
        Name(token);  // a hash: its name is no function, whatever follows
        token.value.clear();
        token.cut = false;
    } else {
        // The character is consumed for every single-character token; characters not listed below
        // stay Other.
        ++m_i;
        switch (character) {
            case '(':
                token.type = CssTokenType::OpenParen;
                break;
            case ')':
                token.type = CssTokenType::CloseParen;
                break;
            case '[':
                token.type = CssTokenType::OpenSquare;
                break;
            case ']':
                token.type = CssTokenType::CloseSquare;
                break;
            case '{':
                token.type = CssTokenType::OpenCurly;
                break;
            case '}':
                token.type = CssTokenType::CloseCurly;
                break;
            case ';':
                token.type = CssTokenType::Semicolon;
                break;
            default:
                break;
        }
    }
}

}  // namespace glimforge
