#include "core/platform/Utf8.h"

namespace glimforge {

namespace {

bool IsContinuationByte(char byte) {
    return (static_cast<unsigned char>(byte) & 0xC0) == 0x80;
}

}  // namespace

bool ReadCodePoint(const std::string& sText, size_t& iPosition, char32_t& point) {
    const unsigned char lead = static_cast<unsigned char>(sText[iPosition]);
    if (lead < 0x80) {
        point = lead;
        ++iPosition;
        return true;
    }
    const size_t extra = lead >= 0xF8 ? 0 : lead >= 0xF0 ? 3 : lead >= 0xE0 ? 2 : lead >= 0xC0 ? 1 : 0;
    if (extra == 0 || iPosition + extra >= sText.size()) {
        return false;
    }
    char32_t value = lead & (0x3F >> extra);
    for (size_t k = 1; k <= extra; ++k) {
        if (!IsContinuationByte(sText[iPosition + k])) {
            return false;
        }
        value = (value << 6) | (static_cast<unsigned char>(sText[iPosition + k]) & 0x3F);
    }
    point = value;
    iPosition += extra + 1;
    return true;
}

void AppendUtf8(std::string& sText, char32_t point) {
    if (point < 0x80) {
        sText += static_cast<char>(point);
    } else if (point < 0x800) {
        sText += static_cast<char>(0xC0 | (point >> 6));
        sText += static_cast<char>(0x80 | (point & 0x3F));
    } else if (point < 0x10000) {
        sText += static_cast<char>(0xE0 | (point >> 12));
        sText += static_cast<char>(0x80 | ((point >> 6) & 0x3F));
        sText += static_cast<char>(0x80 | (point & 0x3F));
    } else {
        sText += static_cast<char>(0xF0 | (point >> 18));
        sText += static_cast<char>(0x80 | ((point >> 12) & 0x3F));
        sText += static_cast<char>(0x80 | ((point >> 6) & 0x3F));
        sText += static_cast<char>(0x80 | (point & 0x3F));
    }
}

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
        iCount += IsContinuationByte(byte) ? 0 : 1;
    }
    return iCount;
}

}  // namespace glimforge
