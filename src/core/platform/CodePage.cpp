/*
 * Finds the first UTF-8 character the code page cannot hold, so that a refusal can quote it.
 */
#include "core/platform/CodePage.h"

#include "core/platform/Utf8.h"

namespace glimforge {

std::string FirstCharacterOutsideCodePage(const std::string& sText) {
    if (ToCodePage(sText)) {
        return {};  // the usual case, in one conversion
    }
    // Reached only when the whole text failed: each UTF-8 character is tried alone, so a
    // multi-byte character is never split.
    for (size_t iStart = 0; iStart < sText.size();) {
        const size_t iNext = NextCharacterStart(sText, iStart);
        const std::string sCharacter = sText.substr(iStart, iNext - iStart);
        if (!ToCodePage(sCharacter)) {
            return sCharacter;
        }
        iStart = iNext;
    }
    return {};
}

}  // namespace glimforge
