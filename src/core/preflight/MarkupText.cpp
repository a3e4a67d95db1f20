/*
 * Byte-level helpers for markup: HTML's blanks, ASCII lowering, hex digit values and trimming.
 */
#include "core/preflight/MarkupText.h"

#include <algorithm>

namespace glimforge {

// A vertical tab is not one of HTML's blanks.
bool IsMarkupSpace(char character) {
    return character == ' ' || character == '\t' || character == '\n' || character == '\r' ||
           character == '\f';
}

char LowerAscii(char character) {
    // Only A to Z change; UTF-8 bytes and the locale play no part.
    return character >= 'A' && character <= 'Z' ? static_cast<char>(character - 'A' + 'a')
                                                : character;
}

std::string LowerAscii(std::string sText) {
    std::transform(sText.begin(), sText.end(), sText.begin(),
                   [](char character) { return LowerAscii(character); });
    return sText;
}

int HexDigitValue(char character) {
    if (character >= '0' && character <= '9') {
        return character - '0';
    }
    const char lower = LowerAscii(character);
    // -1 marks a character that is no hex digit.
    return lower >= 'a' && lower <= 'f' ? lower - 'a' + 10 : -1;
}

std::string TrimMarkupSpace(const std::string& sText) {
    const auto first = std::find_if_not(sText.begin(), sText.end(), IsMarkupSpace);
    const auto last = std::find_if_not(sText.rbegin(), sText.rend(), IsMarkupSpace).base();
    // When the text is all blanks, first stops at the end and last at the start, so an empty
    // string is returned.
    return first < last ? std::string(first, last) : std::string();
}

}  // namespace glimforge
