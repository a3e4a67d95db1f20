/*
 * Converts text between UTF-8 and the system's ANSI code page, going through UTF-16 each way with
 * two calls per step: one to size the buffer, one to fill it. ToCodePage is strict and answers
 * nullopt when the input is not UTF-8 or holds a character the code page has no byte of its own
 * for, while FromCodePage answers a string every time.
 */
#include "core/platform/CodePage.h"

#include <windows.h>

namespace glimforge {

unsigned PackageCodePage() {
    // GetACP names the same code page that CP_ACP selects in the conversions below.
    return GetACP();
}

std::optional<std::string> ToCodePage(const std::string& sUtf8) {
    // An empty text is answered before any call, because the sizing calls answer 0 for it, the
    // same value they use for failure.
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
    // usedDefault is set when a character had to be replaced, so the text cannot be written
    // exactly.
    if (length == 0 || usedDefault) {
        return std::nullopt;
    }
    std::string bytes(static_cast<size_t>(length), '\0');
    WideCharToMultiByte(CP_ACP, WC_NO_BEST_FIT_CHARS, wide.data(), wideLength, bytes.data(), length, nullptr,
                        &usedDefault);
    // The filling call sets usedDefault again, and it is checked once more here.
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

}  // namespace glimforge
