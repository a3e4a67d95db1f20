/*
 * Tells a profile file's form from its first bytes and converts between that form and the text the
 * rest of the package edits. DecodeProfileBytes strips a byte-order mark and turns UTF-16 into
 * UTF-8. EncodeProfileText puts the mark back and turns UTF-8 into UTF-16 again. Code-page bytes
 * pass through unchanged both ways. The two run as a pair: the form found by decoding is the one
 * given to encoding.
 */
#include "core/profile/ProfileEncoding.h"

#include "core/platform/Utf8.h"

namespace glimforge {

namespace {

const std::string kUtf8Mark = "\xEF\xBB\xBF";
const std::string kUtf16LittleEndianMark = "\xFF\xFE";
const std::string kUtf16BigEndianMark = "\xFE\xFF";

// A shorter input compares unequal, so a file of fewer bytes than the mark never matches it.
bool StartsWith(const std::string& sBytes, const std::string& sMark) {
    return sBytes.compare(0, sMark.size(), sMark) == 0;
}

char16_t UnitAt(const std::string& sBytes, size_t i, bool bBigEndian) {
    const auto first = static_cast<unsigned char>(sBytes[i]);
    const auto second = static_cast<unsigned char>(sBytes[i + 1]);
    // For example, bytes 41 00 give 0x0041 little-endian and 0x4100 big-endian.
    return static_cast<char16_t>(bBigEndian ? (first << 8) | second : (second << 8) | first);
}

bool Utf16ToUtf8(const std::string& sBytes, bool bBigEndian, std::string& sText) {
    // An odd byte count leaves half a unit at the end.
    if (sBytes.size() % 2 != 0) {
        return false;
    }
    for (size_t i = 0; i < sBytes.size(); i += 2) {
        char32_t point = UnitAt(sBytes, i, bBigEndian);
        if (point >= 0xDC00 && point <= 0xDFFF) {
            return false;  // a trailing half with no leading one
        }
        if (point >= 0xD800 && point <= 0xDBFF) {
            // Here the leading half is the last unit, so no trailing half can follow it.
            if (i + 2 >= sBytes.size()) {
                return false;
            }
            const char16_t low = UnitAt(sBytes, i + 2, bBigEndian);
            if (low < 0xDC00 || low > 0xDFFF) {
                return false;
            }
            // For example, units D83D DE00 give 0x10000 + (0x3D << 10) + 0x200 = U+1F600.
            point = 0x10000 + ((point - 0xD800) << 10) + (low - 0xDC00);
            i += 2;
        }
        AppendUtf8(sText, point);
    }
    return true;
}

void AppendUnit(std::string& sBytes, char32_t unit, bool bBigEndian) {
    const char high = static_cast<char>(unit >> 8);
    const char low = static_cast<char>(unit & 0xFF);
    sBytes += bBigEndian ? high : low;
    sBytes += bBigEndian ? low : high;
}

// The text is UTF-8 that DecodeProfileBytes made or that passed the code checks of the writes.
std::string Utf8ToUtf16(const std::string& sText, bool bBigEndian) {
    std::string sBytes = bBigEndian ? kUtf16BigEndianMark : kUtf16LittleEndianMark;
    for (size_t i = 0; i < sText.size();) {
        char32_t point = 0xFFFD;
        if (!ReadCodePoint(sText, i, point)) {
            // On a failed read the loop steps one byte itself, so it always moves on.
            ++i;
        }
        if (point >= 0x10000) {
            // For example, U+1F600 gives the units 0xD83D and then 0xDE00.
            AppendUnit(sBytes, 0xD800 + ((point - 0x10000) >> 10), bBigEndian);
            AppendUnit(sBytes, 0xDC00 + ((point - 0x10000) & 0x3FF), bBigEndian);
        } else {
            AppendUnit(sBytes, point, bBigEndian);
        }
    }
    return sBytes;
}

}  // namespace

bool DecodeProfileBytes(const std::string& sBytes, ProfileForm& form, std::string& sText) {
    sText.clear();
    if (StartsWith(sBytes, kUtf8Mark)) {
        form = ProfileForm::Utf8;
        sText = sBytes.substr(kUtf8Mark.size());
        return true;
    }
    if (StartsWith(sBytes, kUtf16LittleEndianMark) || StartsWith(sBytes, kUtf16BigEndianMark)) {
        const bool bBigEndian = StartsWith(sBytes, kUtf16BigEndianMark);
        form = bBigEndian ? ProfileForm::Utf16BigEndian : ProfileForm::Utf16LittleEndian;
        return Utf16ToUtf8(sBytes.substr(2), bBigEndian, sText);
    }
    form = ProfileForm::CodePage;
    sText = sBytes;
    return true;
}

std::string EncodeProfileText(std::string sText, ProfileForm form) {
    switch (form) {
        case ProfileForm::CodePage:
            return sText;
        case ProfileForm::Utf8:
            return kUtf8Mark + sText;
        case ProfileForm::Utf16LittleEndian:
        case ProfileForm::Utf16BigEndian:
            return Utf8ToUtf16(sText, form == ProfileForm::Utf16BigEndian);
    }
    return sText;
}

}  // namespace glimforge
