/*
 * Converts between UTF-8 and the package's single-byte code page, Windows-1252, using only the
 * table below and no system converter. PackageCodePage names the code page. ToCodePage reads the
 * UTF-8 one code point at a time and asks ByteOf for each byte. FromCodePage widens each byte back
 * through the same table, so a text that converts one way comes back unchanged.
 */
#include "core/platform/CodePage.h"

#include "core/platform/Utf8.h"

namespace glimforge {

unsigned PackageCodePage() {
    return 1252;
}

namespace {

// Windows-1252 from 0x80 to 0x9F; 0 where the code page has no character.
constexpr char16_t kHighControls[32] = {
    0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0,      0x017D, 0,      0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178,
};

// Below 0x80, and from 0xA0 to 0xFF, the code page matches Unicode byte for byte: U+00E9 becomes
// 0xE9. Every other point is looked up in the table.
std::optional<unsigned char> ByteOf(char32_t point) {
    if (point < 0x80 || (point >= 0xA0 && point <= 0xFF)) {
        return static_cast<unsigned char>(point);
    }
    if (point >= 0x80 && point < 0xA0 && kHighControls[point - 0x80] == 0) {
        return static_cast<unsigned char>(point);  // the five unused bytes map to themselves, as Windows does
    }
    for (unsigned char i = 0; i < 32; ++i) {
        if (kHighControls[i] != 0 && kHighControls[i] == point) {
            return static_cast<unsigned char>(0x80 + i);
        }
    }
    return std::nullopt;
}

}  // namespace

// Gives an empty optional when the text is not UTF-8 or holds a character the code page lacks. One
// such character fails the whole text.
std::optional<std::string> ToCodePage(const std::string& sUtf8) {
    std::string bytes;
    bytes.reserve(sUtf8.size());
    for (size_t i = 0; i < sUtf8.size();) {
        char32_t point = 0;
        if (!ReadCodePoint(sUtf8, i, point)) {
            return std::nullopt;  // not UTF-8
        }
        const std::optional<unsigned char> byte = ByteOf(point);
        if (!byte) {
            return std::nullopt;
        }
        bytes += static_cast<char>(*byte);
    }
    return bytes;
}

std::string FromCodePage(const std::string& sBytes) {
    std::string text;
    text.reserve(sBytes.size());
    for (const char byte : sBytes) {
        const unsigned char value = static_cast<unsigned char>(byte);
        const bool bHighControl = value >= 0x80 && value < 0xA0 && kHighControls[value - 0x80] != 0;
        AppendUtf8(text, bHighControl ? kHighControls[value - 0x80] : value);  // unused bytes stand for themselves
    }
    return text;
}

}  // namespace glimforge
