/*
 * Replaces HTML character references in text with the characters they stand for.
 * DecodeCharacterReferences copies the text up to each '&' and then hands the position to
 * DecodeNumber after "&#", or to DecodeName otherwise. Each helper advances that shared position
 * past what it read, or returns false so the caller keeps the '&' literally. Names are found by
 * binary search in the table included below. Numbers are clamped and then written by
 * AppendNumbered.
 */
#include "core/preflight/CharacterReferences.h"

#include <algorithm>
#include <iterator>

#include "core/platform/CodePage.h"
#include "core/platform/Utf8.h"

namespace glimforge {

namespace {

struct NamedReference {
    std::string_view name;  // without the '&'; with the ';' where the name needs it
    std::string_view text;
};

// FindName uses lower_bound on this array, so the included entries must be sorted by name in
// string_view order.
const NamedReference kNamedReferences[] = {
#include "core/preflight/NamedReferences.inc"
};

constexpr size_t kLongestName = 32;
constexpr char32_t kReplacement = 0xFFFD;

bool IsAsciiDigit(char character) {
    return character >= '0' && character <= '9';
}

bool IsAsciiAlphanumeric(char character) {
    return IsAsciiDigit(character) || (character >= 'a' && character <= 'z') ||
           (character >= 'A' && character <= 'Z');
}

int DigitValue(char character, bool bHex) {
    if (IsAsciiDigit(character)) {
        return character - '0';
    }
    // OR-ing 0x20 lowers ASCII letters, so 'A'-'F' count in hex mode; any other character gives
    // -1, which ends the digit loop.
    const char lower = static_cast<char>(character | 0x20);
    return bHex && lower >= 'a' && lower <= 'f' ? lower - 'a' + 10 : -1;
}

const NamedReference* FindName(std::string_view name) {
    const auto found = std::lower_bound(
        std::begin(kNamedReferences), std::end(kNamedReferences), name,
        [](const NamedReference& reference, std::string_view key) { return reference.name < key; });
    // lower_bound returns the first entry not less than the name, so the equality check rejects a
    // mere neighbour.
    return found != std::end(kNamedReferences) && found->name == name ? found : nullptr;
}

// The character a number stands for: nothing that could break a text, and the bytes 0x80 to
// 0x9F read as Windows-1252 does, as every browser reads them.
void AppendNumbered(std::string& sOut, char32_t point) {
    // Zero, anything beyond Unicode, and surrogate halves all become U+FFFD.
    if (point == 0 || point > 0x10FFFF || (point >= 0xD800 && point < 0xE000)) {
        point = kReplacement;
    }
    // In this range, &#150; becomes the single byte 0x96 passed through FromCodePage rather than
    // being encoded as a control character.
    if (point >= 0x80 && point < 0xA0) {
        sOut += FromCodePage(std::string(1, static_cast<char>(point)));
        return;
    }
    AppendUtf8(sOut, point);
}

// Reads "#233;" or "#x2F" at iPosition (after the '&'); false when no digit follows.
bool DecodeNumber(std::string_view text, size_t& iPosition, std::string& sOut) {
    // iPosition stands on the '#', so digits start after it, or after an 'x' or 'X'.
    size_t i = iPosition + 1;
    const bool bHex = i < text.size() && (text[i] == 'x' || text[i] == 'X');
    i += bHex ? 1 : 0;
    const size_t iDigits = i;
    char32_t point = 0;
    for (int iDigit = 0; i < text.size() && (iDigit = DigitValue(text[i], bHex)) >= 0; ++i) {
        // The clamp keeps long digit runs from overflowing char32_t; 0x110000 is above 0x10FFFF,
        // so AppendNumbered replaces it.
        point = std::min<char32_t>(point * (bHex ? 16 : 10) + static_cast<char32_t>(iDigit),
                                   0x110000);  // any larger number is replaced the same
    }
    // For "&#" or "&#x" with no digit, the position is left unchanged; the caller writes the '&',
    // and "#" or "#x" is then copied as text.
    if (i == iDigits) {
        return false;
    }
    // The ';' is optional and consumed only when present, so "&#233x" gives "é" followed by "x".
    iPosition = i < text.size() && text[i] == ';' ? i + 1 : i;
    AppendNumbered(sOut, point);
    return true;
}

// Reads the longest name of the table at iPosition (after the '&'); false when none starts there.
bool DecodeName(std::string_view text, size_t& iPosition, bool bInAttribute, std::string& sOut) {
    size_t iEnd = iPosition;
    // The run is capped at kLongestName, and a ';' right after it is included because table names
    // may carry one.
    while (iEnd < text.size() && iEnd - iPosition < kLongestName &&
           IsAsciiAlphanumeric(text[iEnd])) {
        ++iEnd;
    }
    iEnd += iEnd < text.size() && text[iEnd] == ';' ? 1 : 0;
    // Prefixes are tried from longest to shortest, so for "&ab;" the name "ab;" wins over "ab" or
    // "a" when several are listed.
    for (size_t iLength = iEnd - iPosition; iLength > 0; --iLength) {
        const std::string_view name = text.substr(iPosition, iLength);
        const NamedReference* reference = FindName(name);
        if (reference == nullptr) {
            continue;
        }
        const size_t iAfter = iPosition + iLength;
        const bool bRunsOn =
            iAfter < text.size() && (IsAsciiAlphanumeric(text[iAfter]) || text[iAfter] == '=');
        // The name stays as written only in attributes, only without its ';', and only when a
        // letter, digit or '=' follows it.
        if (bInAttribute && name.back() != ';' && bRunsOn) {
            sOut += '&';
            sOut += name;
        } else {
            sOut += reference->text;
        }
        // Only the matched name is consumed; anything after it in the run is copied as text by the
        // caller's next pass.
        iPosition = iAfter;
        return true;
    }
    return false;
}

}  // namespace

std::string DecodeCharacterReferences(std::string_view text, bool bInAttribute) {
    std::string sOut;
    sOut.reserve(text.size());
    size_t i = 0;
    while (i < text.size()) {
        const size_t iAmpersand = text.find('&', i);
        // When no '&' is found, the npos count makes substr copy the rest of the text.
        sOut.append(text.substr(i, iAmpersand - i));
        if (iAmpersand == std::string_view::npos) {
            break;
        }
        i = iAmpersand + 1;
        const bool bNumber = i < text.size() && text[i] == '#';
        if (!(bNumber ? DecodeNumber(text, i, sOut) : DecodeName(text, i, bInAttribute, sOut))) {
            // The position is already past the '&', so only the '&' is written and what follows is
            // copied as plain text.
            sOut += '&';
        }
    }
    return sOut;
}

}  // namespace glimforge
