/*
 * Finds the encoding that raw bytes declare about themselves before they are decoded. It covers a
 * <meta> in a page's first 1024 bytes, an @charset rule at a sheet's very start, and an XML
 * declaration's encoding. All three use ASCII comparisons and return lower case, or empty when
 * nothing is found. DeclaredCharset walks every '<', skips comments and hands each <meta tag, cut
 * at its '>' by TagEnd, to CharsetIn. CharsetIn serves both <meta charset> and a charset parameter
 * inside a content attribute.
 */
#include "core/preflight/DeclaredCharset.h"

#include <algorithm>

#include "core/preflight/MarkupText.h"

namespace glimforge {

namespace {

constexpr size_t kPrescanBytes = 1024;

// Where the tag that starts at iStart ends (at its '>'), quoted values passed over.
size_t TagEnd(const std::string& sText, size_t iStart) {
    char quote = 0;
    for (size_t i = iStart; i < sText.size(); ++i) {
        if (quote != 0) {
            // Inside quotes a '>' does not end the tag, and only the same quote character closes
            // the value.
            quote = sText[i] == quote ? 0 : quote;
        } else if (sText[i] == '"' || sText[i] == '\'') {
            quote = sText[i];
        } else if (sText[i] == '>') {
            return i;
        }
    }
    // A tag cut off by the prescan runs to the end of the text.
    return sText.size();
}

// The value after "charset" and an equals sign inside the tag's text, or empty.
std::string CharsetIn(const std::string& sTag) {
    // Every "charset" is tried, so one not followed by '=' is passed over; content="text/html;
    // charset=utf-8" gives "utf-8".
    for (size_t i = sTag.find("charset"); i != std::string::npos; i = sTag.find("charset", i + 1)) {
        size_t j = i + 7;
        while (j < sTag.size() && IsMarkupSpace(sTag[j])) {
            ++j;
        }
        if (j >= sTag.size() || sTag[j] != '=') {
            continue;
        }
        ++j;
        // Spaces and opening quotes are skipped; the value ends at whitespace, a quote, ';', '/'
        // or '>'.
        while (j < sTag.size() && (IsMarkupSpace(sTag[j]) || sTag[j] == '"' || sTag[j] == '\'')) {
            ++j;
        }
        const size_t iEnd = sTag.find_first_of(" \t\n\r\f\"';/>", j);
        // With no end found, npos as the count keeps the rest of the tag.
        std::string sValue = sTag.substr(j, iEnd == std::string::npos ? iEnd : iEnd - j);
        if (!sValue.empty()) {
            return sValue;
        }
    }
    return {};
}

}  // namespace

std::string DeclaredCharset(const std::string& sBytes) {
    // The bytes are lowered so that "<META" and "Charset" match too.
    const std::string sText = LowerAscii(sBytes.substr(0, kPrescanBytes));
    for (size_t i = sText.find('<'); i != std::string::npos; i = sText.find('<', i + 1)) {
        if (sText.compare(i, 4, "<!--") == 0) {
            // An unclosed comment ends the search, so a <meta> after it is never seen.
            i = sText.find("-->", i + 4);
            if (i == std::string::npos) {
                break;
            }
            continue;
        }
        // A space or '/' must follow "<meta", so "<metadata" is not taken; a "<meta" ending
        // exactly at the prescan's end is not taken either.
        const bool bMeta = sText.compare(i, 5, "<meta") == 0 && i + 5 < sText.size() &&
                           (IsMarkupSpace(sText[i + 5]) || sText[i + 5] == '/');
        if (!bMeta) {
            continue;
        }
        const size_t iEnd = TagEnd(sText, i);
        const std::string sCharset = CharsetIn(sText.substr(i, iEnd - i));
        if (!sCharset.empty()) {
            return sCharset;
        }
        // The search goes on from this tag's end.
        i = iEnd;
    }
    return {};
}

std::string DeclaredSheetCharset(const std::string& sBytes) {
    const std::string kStart = "@charset \"";
    // The bytes are not lowered here, so the prefix must match exactly, with one space and a
    // double quote: "@charset \"UTF-8\";" gives "utf-8".
    if (sBytes.compare(0, kStart.size(), kStart) != 0) {
        return {};
    }
    const size_t iEnd = sBytes.find('"', kStart.size());
    // The closing quote must lie in the first 1024 bytes and be followed directly by ';'.
    if (iEnd == std::string::npos || iEnd >= kPrescanBytes || sBytes.compare(iEnd, 2, "\";") != 0) {
        return {};
    }
    return LowerAscii(TrimMarkupSpace(sBytes.substr(kStart.size(), iEnd - kStart.size())));
}

std::string DeclaredXmlEncoding(const std::string& sBytes) {
    if (sBytes.compare(0, 5, "<?xml") != 0) {
        return {};
    }
    // The declaration is cut at "?>" or at 1024 bytes, whichever comes first; npos counts as
    // larger.
    const std::string sDeclaration = sBytes.substr(0, std::min(sBytes.find("?>"), kPrescanBytes));
    size_t i = sDeclaration.find("encoding");
    if (i == std::string::npos) {
        return {};
    }
    i += 8;
    while (i < sDeclaration.size() && IsMarkupSpace(sDeclaration[i])) {
        ++i;
    }
    if (i >= sDeclaration.size() || sDeclaration[i] != '=') {
        return {};
    }
    ++i;
    while (i < sDeclaration.size() && IsMarkupSpace(sDeclaration[i])) {
        ++i;
    }
    if (i >= sDeclaration.size() || (sDeclaration[i] != '"' && sDeclaration[i] != '\'')) {
        return {};
    }
    // Only the quote character that opened the value closes it.
    const size_t iEnd = sDeclaration.find(sDeclaration[i], i + 1);
    if (iEnd == std::string::npos) {
        return {};
    }
    return LowerAscii(sDeclaration.substr(i + 1, iEnd - i - 1));
}

}  // namespace glimforge
