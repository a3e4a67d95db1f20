#include "core/platform/Text.h"

#include "core/platform/Utf8.h"

#ifdef _WIN32
#include <windows.h>
#else
#include <clocale>
#include <cwctype>
#include <locale.h>
#endif

namespace glimforge {

std::string Quoted(const std::string& sText) {
    return "\"" + sText + "\"";
}

std::string TrimSpaces(const std::string& sText) {
    const auto first = sText.find_first_not_of(' ');
    if (first == std::string::npos) {
        return {};
    }
    return sText.substr(first, sText.find_last_not_of(' ') - first + 1);
}

namespace {

#ifdef _WIN32

// Empty when the text is not UTF-8.
std::wstring Widened(const std::string& sText) {
    const int length = MultiByteToWideChar(CP_UTF8, MB_ERR_INVALID_CHARS, sText.data(),
                                           static_cast<int>(sText.size()), nullptr, 0);
    std::wstring wide(static_cast<size_t>(length), L'\0');
    MultiByteToWideChar(CP_UTF8, 0, sText.data(), static_cast<int>(sText.size()), wide.data(), length);
    return wide;
}

std::string Narrowed(const std::wstring& wide) {
    const int length = WideCharToMultiByte(CP_UTF8, 0, wide.data(), static_cast<int>(wide.size()), nullptr, 0, nullptr, nullptr);
    std::string text(static_cast<size_t>(length), '\0');
    WideCharToMultiByte(CP_UTF8, 0, wide.data(), static_cast<int>(wide.size()), text.data(), length, nullptr, nullptr);
    return text;
}

#else

// Case mapping by Unicode's simple upper case, whatever the user's locale says.
locale_t UnicodeLocale() {
    static const locale_t locale = newlocale(LC_CTYPE_MASK, "C.UTF-8", static_cast<locale_t>(0));
    return locale;
}

#endif

}  // namespace

std::string FoldCase(const std::string& sText) {
#ifdef _WIN32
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
#else
    std::string folded;
    folded.reserve(sText.size());
    const locale_t locale = UnicodeLocale();
    for (size_t i = 0; i < sText.size();) {
        const unsigned char byte = static_cast<unsigned char>(sText[i]);
        char32_t point = 0;
        if (byte < 0x80) {
            folded += static_cast<char>(byte >= 'a' && byte <= 'z' ? byte - 'a' + 'A' : byte);
            ++i;
        } else if (locale && ReadCodePoint(sText, i, point)) {
            AppendUtf8(folded, static_cast<char32_t>(towupper_l(static_cast<wint_t>(point), locale)));
        } else {
            folded += static_cast<char>(byte);  // not UTF-8: the byte stands for itself
            ++i;
        }
    }
    return folded;
#endif
}

bool EqualsIgnoreCase(const std::string& sLeft, const std::string& sRight) {
    return FoldCase(sLeft) == FoldCase(sRight);
}

bool EndsWithIgnoreCase(const std::string& sText, const std::string& sEnd) {
    const std::string sFoldedText = FoldCase(sText);
    const std::string sFoldedEnd = FoldCase(sEnd);
    return sFoldedText.size() >= sFoldedEnd.size() &&
           sFoldedText.compare(sFoldedText.size() - sFoldedEnd.size(), sFoldedEnd.size(),
                               sFoldedEnd) == 0;
}

}  // namespace glimforge
