#include "core/platform/Text.h"

#include <windows.h>

namespace glimforge {

namespace {

// Empty when the text is not UTF-8.
std::wstring Widened(const std::string& sText) {
    const int length = MultiByteToWideChar(CP_UTF8, MB_ERR_INVALID_CHARS, sText.data(),
                                           static_cast<int>(sText.size()), nullptr, 0);
    std::wstring wide(static_cast<size_t>(length), L'\0');
    MultiByteToWideChar(CP_UTF8, 0, sText.data(), static_cast<int>(sText.size()), wide.data(),
                        length);
    return wide;
}

std::string Narrowed(const std::wstring& wide) {
    const int length = WideCharToMultiByte(CP_UTF8, 0, wide.data(), static_cast<int>(wide.size()),
                                           nullptr, 0, nullptr, nullptr);
    std::string text(static_cast<size_t>(length), '\0');
    WideCharToMultiByte(CP_UTF8, 0, wide.data(), static_cast<int>(wide.size()), text.data(), length,
                        nullptr, nullptr);
    return text;
}

}  // namespace

std::string FoldCase(const std::string& sText) {
    std::wstring wide = Widened(sText);
    if (wide.empty()) {
        // Not UTF-8: only ASCII letters fold, every other byte stands for itself.
        std::string folded = sText;
        for (char& character : folded) {
            if (character >= 'a' && character <= 'z') {
                character = static_cast<char>(character - 'a' + 'A');
            }
        }
        return folded;
    }
    // The invariant upper case is the table Windows compares file names by.
    CharUpperBuffW(wide.data(), static_cast<DWORD>(wide.size()));
    return Narrowed(wide);
}

}  // namespace glimforge
