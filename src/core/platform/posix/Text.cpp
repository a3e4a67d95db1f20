#include "core/platform/Text.h"

#include <locale.h>

#include <cwctype>

#include "core/platform/Utf8.h"

namespace glimforge {

namespace {

// Case mapping by Unicode's simple upper case, whatever the user's locale says.
locale_t UnicodeLocale() {
    static const locale_t locale = newlocale(LC_CTYPE_MASK, "C.UTF-8", static_cast<locale_t>(0));
    return locale;
}

char AsciiUpper(unsigned char byte) {
    return static_cast<char>(byte >= 'a' && byte <= 'z' ? byte - 'a' + 'A' : byte);
}

}  // namespace

std::string FoldCase(const std::string& sText) {
    // Most names are ASCII: those fold in place in one pass, the rest from the first byte
    // beyond it, a code point at a time.
    std::string folded = sText;
    std::size_t iAscii = 0;
    for (; iAscii < folded.size(); ++iAscii) {
        const unsigned char byte = static_cast<unsigned char>(folded[iAscii]);
        if (byte >= 0x80) {
            break;
        }
        folded[iAscii] = AsciiUpper(byte);
    }
    if (iAscii == folded.size()) {
        return folded;
    }
    folded.resize(iAscii);
    const locale_t locale = UnicodeLocale();
    for (size_t i = iAscii; i < sText.size();) {
        const unsigned char byte = static_cast<unsigned char>(sText[i]);
        char32_t point = 0;
        if (byte < 0x80) {
            folded += AsciiUpper(byte);
            ++i;
        } else if (locale && ReadCodePoint(sText, i, point)) {
            AppendUtf8(folded,
                       static_cast<char32_t>(towupper_l(static_cast<wint_t>(point), locale)));
        } else {
            folded += static_cast<char>(byte);  // not UTF-8: the byte stands for itself
            ++i;
        }
    }
    return folded;
}

}  // namespace glimforge
