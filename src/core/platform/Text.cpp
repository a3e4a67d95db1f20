/*
 * Small text helpers for messages: quoting, trimming spaces, comparing through FoldCase, listing
 * names with a cap, and naming control characters. ControlName serves FirstControlCharacter for
 * the control bytes that have no wording of their own, and WithControlsShown for every control
 * byte.
 */
#include "core/platform/Text.h"

namespace glimforge {

std::string Quoted(const std::string& sText) {
    return "\"" + sText + "\"";
}

std::string TrimSpaces(const std::string& sText) {
    const auto first = sText.find_first_not_of(' ');
    if (first == std::string::npos) {
        return {};
    }
    // A non-space is known to exist here, so find_last_not_of finds one: "  ab " gives "ab".
    return sText.substr(first, sText.find_last_not_of(' ') - first + 1);
}

bool EqualsIgnoreCase(const std::string& sLeft, const std::string& sRight) {
    return FoldCase(sLeft) == FoldCase(sRight);
}

bool EndsWithIgnoreCase(const std::string& sText, const std::string& sEnd) {
    // Both texts are folded first, and the end is matched on the folded bytes.
    const std::string sFoldedText = FoldCase(sText);
    const std::string sFoldedEnd = FoldCase(sEnd);
    return sFoldedText.size() >= sFoldedEnd.size() &&
           sFoldedText.compare(sFoldedText.size() - sFoldedEnd.size(), sFoldedEnd.size(),
                               sFoldedEnd) == 0;
}

std::string ListedNames(const std::vector<std::string>& names, size_t iMost) {
    std::string sList;
    for (size_t i = 0; i < names.size() && i < iMost; ++i) {
        sList += (i == 0 ? "" : ", ") + names[i];
    }
    // With four names and iMost 2, the result is "a, b and 2 more".
    if (names.size() > iMost) {
        sList += " and " + std::to_string(names.size() - iMost) + " more";
    }
    return sList;
}

namespace {

bool IsControl(unsigned char byte) {
    // Bytes of 0x80 and above, such as UTF-8 continuation bytes, are not controls.
    return byte < 0x20 || byte == 0x7F;
}

// The control character's short name, as WithControlsShown shows it.
std::string ControlName(unsigned char byte) {
    switch (byte) {
        case '\0':
            return "NUL";
        case '\t':
            return "TAB";
        case '\n':
            return "LF";
        case '\r':
            return "CR";
        default: {
            static const char kHex[] = "0123456789ABCDEF";
            // Other controls are named by their code: ESC (0x1B) gives "U+001B", and DEL gives
            // "U+007F".
            return std::string("U+00") + kHex[byte >> 4] + kHex[byte & 0xF];
        }
    }
}

}  // namespace

std::string FirstControlCharacter(const std::string& sText) {
    // Stops at the first control byte; the four common ones have their own wording.
    for (const char character : sText) {
        const unsigned char byte = static_cast<unsigned char>(character);
        switch (byte) {
            case '\0':
                return "a NUL character";
            case '\t':
                return "a tab";
            case '\n':
                return "a line feed (LF)";
            case '\r':
                return "a carriage return (CR)";
            default:
                if (IsControl(byte)) {
                    return "the control character " + ControlName(byte);
                }
        }
    }
    return {};
}

std::string WithControlsShown(const std::string& sText) {
    std::string sShown;
    for (const char character : sText) {
        const unsigned char byte = static_cast<unsigned char>(character);
        // Other bytes are copied one by one, so multi-byte UTF-8 characters pass through
        // unchanged.
        sShown += IsControl(byte) ? "<" + ControlName(byte) + ">" : std::string(1, character);
    }
    return sShown;
}

}  // namespace glimforge
