#include "core/platform/Utf8.h"

namespace glimforge {

namespace {

bool IsContinuationByte(char byte) {
    return (static_cast<unsigned char>(byte) & 0xC0) == 0x80;
}

// How many continuation bytes follow the lead byte, and the smallest code point that
// needs that many, so that an overlong form is known; 0 for a byte that leads nothing.
struct LeadByte {
    size_t extra;
    char32_t smallest;
};

LeadByte ReadLeadByte(unsigned char lead) {
    if (lead >= 0xC2 && lead <= 0xDF) {
        return {1, 0x80};
    }
    if (lead >= 0xE0 && lead <= 0xEF) {
        return {2, 0x800};
    }
    if (lead >= 0xF0 && lead <= 0xF4) {
        return {3, 0x10000};
    }
    return {0, 0};  // a continuation byte, C0 and C1 (always overlong), or beyond Unicode
}

bool IsSurrogate(char32_t point) {
    return point >= 0xD800 && point <= 0xDFFF;
}

}  // namespace

bool ReadCodePoint(const std::string& sText, size_t& iPosition, char32_t& point) {
    const unsigned char lead = static_cast<unsigned char>(sText[iPosition]);
    if (lead < 0x80) {
        point = lead;
        ++iPosition;
        return true;
    }
    const LeadByte form = ReadLeadByte(lead);
    if (form.extra == 0 || iPosition + form.extra >= sText.size()) {
        return false;
    }
    char32_t value = lead & (0x3F >> form.extra);
    for (size_t k = 1; k <= form.extra; ++k) {
        if (!IsContinuationByte(sText[iPosition + k])) {
            return false;
        }
        value = (value << 6) | (static_cast<unsigned char>(sText[iPosition + k]) & 0x3F);
    }
    // Overlong forms, surrogates and points beyond Unicode are not UTF-8, as Windows
    // reads it: taking them would let "C0 80" stand for NUL or "C1 81" for "A".
    if (value < form.smallest || value > 0x10FFFF || IsSurrogate(value)) {
        return false;
    }
    point = value;
    iPosition += form.extra + 1;
    return true;
}

bool IsUtf8(const std::string& sText) {
    char32_t point = 0;
    for (size_t i = 0; i < sText.size();) {
        if (!ReadCodePoint(sText, i, point)) {
            return false;
        }
    }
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
