// Any bytes as a page, read by the check and by Gumbo, a complete HTML5 parser: every
// reference Gumbo finds in the tree it builds, with its line, the check finds too. The check
// may find more, since it also reads tags that a tree drops. Pages that Gumbo 0.10 reads
// otherwise than browsers are left out (see GumboReadsLikeBrowsers and below).
#include <algorithm>
#include <cctype>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <set>
#include <string>
#include <utility>

#include "FuzzCheck.h"
#include "core/platform/Utf8.h"
#include "core/preflight/CharacterReferences.h"
#include "core/preflight/MarkupText.h"
#include "core/preflight/PageDecoding.h"
#include "core/preflight/PageReferenceCollector.h"
#include "support/GumboMarkup.h"
#include "support/PageReferenceList.h"

namespace {

using References = std::set<std::pair<std::string, unsigned>>;

// Gumbo replaces the control characters and noncharacters (U+FFFF) of its input with U+FFFD,
// where browsers keep them; a page in a srcdoc attribute brings controls in through character
// references ("&#11;").
std::string ControlsReplaced(const std::string& sText) {
    std::string sReplaced;
    for (size_t i = 0; i < sText.size();) {
        const size_t iStart = i;
        char32_t point = 0;
        if (!glimforge::ReadCodePoint(sText, i, point)) {
            sReplaced += sText[i++];
            continue;
        }
        const bool bControl =
            (point < 0x20 && point != '\t' && point != '\n' && point != '\f' && point != '\r') ||
            (point >= 0x7F && point < 0xA0) || (point >= 0xFDD0 && point <= 0xFDEF) ||
            (point & 0xFFFE) == 0xFFFE;
        if (bControl) {
            glimforge::AppendUtf8(sReplaced, 0xFFFD);
        } else {
            sReplaced.append(sText, iStart, i - iStart);
        }
    }
    return sReplaced;
}

// Gumbo counts the lines of a style sheet from the start of its text node, so where the
// sheet's text goes on after skipped markup that held a line break, it counts fewer: the check
// may find a reference on a later line. Where character references make line breaks
// ("&#10;"), Gumbo counts them too and may count more: then only the texts count.
bool ReferencesMakeLineBreaks(const std::string& sPage) {
    const std::string sDecoded = glimforge::DecodeCharacterReferences(sPage, false);
    const auto breaks = [](const std::string& sText) {
        return std::count_if(sText.begin(), sText.end(),
                             [](char character) { return character == '\n' || character == '\r'; });
    };
    return breaks(sDecoded) != breaks(sPage);
}

// Numeric character references that Gumbo reads otherwise than browsers: a long one overflows
// the int it reads it into ("&#x4BBBBBBBB;"), where browsers read any number beyond Unicode
// as U+FFFD; and one of a control character brings it into the page of a srcdoc attribute,
// where Gumbo replaces it with U+FFFD, which changes how the page reads ("url(a&#2;)" loads
// nothing).
bool HasNumberGumboReadsOtherwise(const std::string& sPage) {
    for (size_t i = sPage.find("&#"); i != std::string::npos; i = sPage.find("&#", i + 2)) {
        size_t j = i + 2;
        const bool bHex = j < sPage.size() && (sPage[j] == 'x' || sPage[j] == 'X');
        j += bHex ? 1 : 0;
        unsigned long long iValue = 0;
        size_t iDigits = 0;
        for (; j < sPage.size() && iDigits < 12; ++j) {
            const int iDigit = std::isdigit(static_cast<unsigned char>(sPage[j])) ? sPage[j] - '0'
                               : bHex && std::isxdigit(static_cast<unsigned char>(sPage[j]))
                                   ? (sPage[j] | 0x20) - 'a' + 10
                                   : -1;
            if (iDigit < 0) {
                break;
            }
            iValue = iValue * (bHex ? 16 : 10) + static_cast<unsigned>(iDigit);
            iDigits += iValue > 0 ? 1 : 0;  // leading zeros do not count
        }
        const bool bControl = (iValue >= 0x01 && iValue <= 0x08) || iValue == 0x0B ||
                              (iValue >= 0x0E && iValue <= 0x1F) || iValue == 0x7F;
        if (iDigits > (bHex ? 7u : 9u) || bControl) {
            return true;
        }
    }
    return false;
}

// Inside SVG or MathML, Gumbo closes no element at an end tag with anything after its name
// ("</style x>", "</style\n>"), where browsers close it.
bool HasForeignEndTagGumboMisreads(std::string_view page) {
    const std::string sLower = glimforge::LowerAscii(std::string(page));
    if (sLower.find("<svg") == std::string::npos && sLower.find("<math") == std::string::npos) {
        return false;
    }
    for (size_t i = sLower.find("</"); i != std::string::npos; i = sLower.find("</", i + 2)) {
        size_t j = i + 2;
        if (j >= sLower.size() || sLower[j] < 'a' || sLower[j] > 'z') {
            continue;
        }
        while (j < sLower.size() && !glimforge::IsMarkupSpace(sLower[j]) && sLower[j] != '/' &&
               sLower[j] != '>') {
            ++j;
        }
        if (j < sLower.size() && sLower[j] != '>') {
            return true;
        }
    }
    return false;
}

References Of(const glimforge::test::PageReferenceList& list, bool bLines) {
    References references;
    for (const glimforge::PageReference& reference : list.references) {
        references.emplace(ControlsReplaced(reference.text), bLines ? reference.line : 0);
    }
    return references;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    glimforge::DecodedPage page = glimforge::DecodeText(
        std::string(reinterpret_cast<const char*>(data), size), glimforge::TextFileKind::Page);
    if (!page.problem.empty()) {
        return 0;
    }
    glimforge::NormalizeLineBreaks(page.text);
    if (HasNumberGumboReadsOtherwise(page.text)) {
        return 0;
    }
    // Gumbo reads the page and the pages in its srcdoc attributes; where it does not know
    // an element of one of them, it is no measure.
    bool bKnown = true;
    const glimforge::PageReader readWithGumbo = [&](std::string_view html,
                                                    glimforge::MarkupListener& listener) {
        bKnown = bKnown && glimforge::GumboReadsLikeBrowsers(html) &&
                 !HasForeignEndTagGumboMisreads(html);
        glimforge::ReadMarkupWithGumbo(html, listener);
    };
    glimforge::test::PageReferenceList gumbo;
    glimforge::PageReferenceCollector collector(gumbo, glimforge::BaseAddress(), readWithGumbo);
    readWithGumbo(page.text, collector);
    if (!bKnown) {
        return 0;
    }
    glimforge::test::PageReferenceList check;
    glimforge::ReadPageReferences(page.text, glimforge::MarkupKind::HtmlPage,
                                  glimforge::BaseAddress(), check);
    const bool bLines = !ReferencesMakeLineBreaks(page.text);
    const References found = Of(check, bLines);
    for (const auto& reference : Of(gumbo, bLines)) {
        const auto onThatLineOrLater = found.lower_bound(reference);
        const bool bFound =
            onThatLineOrLater != found.end() && onThatLineOrLater->first == reference.first;
        if (!bFound) {
            std::fprintf(stderr, "Gumbo finds \"%s\" on line %u; the check finds:\n",
                         reference.first.c_str(), reference.second);
            for (const auto& [sText, iLine] : found) {
                std::fprintf(stderr, "  \"%s\" on line %u\n", sText.c_str(), iLine);
            }
        }
        FUZZ_CHECK(bFound);
    }
    return 0;
}
