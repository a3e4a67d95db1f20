/*
 * Walks the UTF-8 text one character at a time and converts each character on its own to the code
 * page, returning the first one that does not convert.
 */
#include "generator/OutsideCodePage.h"

#include "generator/Utf8Characters.h"
#include "platform/CodePage.h"

namespace glimforge {

std::string FirstCharacterOutsideCodePage(const std::string& sText) {
    for (std::size_t iStart = 0; iStart < sText.size();) {
        const std::size_t iNext = NextCharacterStart(sText, iStart);
        const std::string sCharacter = sText.substr(iStart, iNext - iStart);
        if (!ToCodePage(sCharacter)) {
            return sCharacter;
        }
        iStart = iNext;
    }
    return {};
}

}  // namespace glimforge
