/*
 * Cuts overlong references on a UTF-8 character boundary and builds their shortened form for
 * display.
 */
#include "core/preflight/LongReferences.h"

#include "core/preflight/CheckLimits.h"

namespace glimforge {

std::string_view Utf8Start(std::string_view text, size_t iMost) {
    if (text.size() <= iMost) {
        return text;
    }
    size_t iLength = iMost;
    // text[iLength] is the first byte left out; a continuation byte there means the cut would
    // split a character, so it moves back to that character's lead byte.
    while (iLength > 0 && (static_cast<unsigned char>(text[iLength]) & 0xC0) == 0x80) {
        --iLength;  // text[iLength] continues the character before it
    }
    return text.substr(0, iLength);
}

bool CutToLongestReference(std::string& sReference) {
    if (sReference.size() <= kLongestReference) {
        return false;
    }
    sReference.resize(Utf8Start(sReference, kLongestReference).size());
    return true;
}

std::string ShownStartOf(const std::string& sReference) {
    return std::string(Utf8Start(sReference, kShownStartOfLongReference)) + "\u2026";
}

}  // namespace glimforge
