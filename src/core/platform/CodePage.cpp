#include "core/platform/CodePage.h"

#include "core/platform/Utf8.h"

#ifdef _WIN32
#include <windows.h>
#endif

namespace glimforge {

#ifdef _WIN32

unsigned PackageCodePage() {
    return GetACP();
}

std::optional<std::string> ToCodePage(const std::string& sUtf8) {
    if (sUtf8.empty()) {
        return std::string();
    }
    const int wideLength = MultiByteToWideChar(CP_UTF8, MB_ERR_INVALID_CHARS, sUtf8.data(),
                                               static_cast<int>(sUtf8.size()), nullptr, 0);
    if (wideLength == 0) {
        return std::nullopt;
    }
    std::wstring wide(static_cast<size_t>(wideLength), L'\0');
    MultiByteToWideChar(CP_UTF8, 0, sUtf8.data(), static_cast<int>(sUtf8.size()), wide.data(), wideLength);
    BOOL usedDefault = FALSE;
    // No best-fit: a character without its own place is a failure, never a look-alike or '?'.
    const int length = WideCharToMultiByte(CP_ACP, WC_NO_BEST_FIT_CHARS, wide.data(), wideLength, nullptr, 0,
                                           nullptr, &usedDefault);
    if (length == 0 || usedDefault) {
        return std::nullopt;
    }
    std::string bytes(static_cast<size_t>(length), '\0');
    WideCharToMultiByte(CP_ACP, WC_NO_BEST_FIT_CHARS, wide.data(), wideLength, bytes.data(), length, nullptr,
                        &usedDefault);
    return usedDefault ? std::nullopt : std::optional<std::string>(bytes);
}

std::string FromCodePage(const std::string& sBytes) {
    if (sBytes.empty()) {
        return {};
    }
    const int wideLength = MultiByteToWideChar(CP_ACP, 0, sBytes.data(), static_cast<int>(sBytes.size()), nullptr, 0);
    std::wstring wide(static_cast<size_t>(wideLength), L'\0');
    MultiByteToWideChar(CP_ACP, 0, sBytes.data(), static_cast<int>(sBytes.size()), wide.data(), wideLength);
    const int length = WideCharToMultiByte(CP_UTF8, 0, wide.data(), wideLength, nullptr, 0, nullptr, nullptr);
    std::string text(static_cast<size_t>(length), '\0');
    WideCharToMultiByte(CP_UTF8, 0, wide.data(), wideLength, text.data(), length, nullptr, nullptr);
    return text;
}

#else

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

#endif

std::string FirstCharacterOutsideCodePage(const std::string& sText) {
    if (ToCodePage(sText)) {
        return {};  // the usual case, in one conversion
    }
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
