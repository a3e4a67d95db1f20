/*
 * Steps through and counts UTF-8 characters by their lead bytes: a byte of the form 10xxxxxx
 * continues the character before it, and every other byte starts a new one.
 */
#include "generator/Utf8Characters.h"

namespace glimforge {

namespace {

bool IsContinuationByte(char byte) {
    return (static_cast<unsigned char>(byte) & 0xC0) == 0x80;
}

}  // namespace

size_t NextCharacterStart(const std::string& sText, size_t iPosition) {
    ++iPosition;
    while (iPosition < sText.size() && IsContinuationByte(sText[iPosition])) {
        ++iPosition;
    }
    return iPosition;
}

size_t CharacterCount(const std::string& sText) {
    size_t iCount = 0;
    for (const char byte : sText) {
        // For example, é is C3 A9: C3 counts and A9 does not, so é counts once.
        iCount += IsContinuationByte(byte) ? 0 : 1;
    }
    return iCount;
}

}  // namespace glimforge
