/*
 * Turns the bytes of a page, style sheet or drawing into UTF-8 text, or into a message saying why
 * they cannot be read. DecodeText settles the encoding in a fixed order: a UTF-8 mark, then a
 * UTF-16 mark, then the label that the kind's declaration reader returns, then whether the bytes
 * pass as UTF-8. UTF-8 bytes are kept as the same string, while code-page bytes first go through
 * FromCodePage. In both cases FirstNonText looks for the first malformed sequence or forbidden
 * control character. Where turns that position into a line number for the message, and KindWords
 * supplies each kind's name and declaration template.
 */
#include "core/preflight/PageDecoding.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <utility>

#include "core/platform/CodePage.h"
#include "core/platform/Text.h"
#include "core/platform/Utf8.h"
#include "core/preflight/DeclaredCharset.h"

namespace glimforge {

namespace {

const char kUtf8Mark[] = "\xEF\xBB\xBF";

// Labels under which browsers read UTF-8 and Windows-1252. A page that declares UTF-16
// could not have been read as ASCII to find the declaration, so browsers take UTF-8.
const char* const kUtf8Labels[] = {"utf-8",  "utf8",     "unicode-1-1-utf-8",
                                   "utf-16", "utf-16le", "utf-16be"};
// A declared label in neither list becomes Encoding::Other, which DecodeText refuses to read.
const char* const kCodePageLabels[] = {"windows-1252",  "x-cp1252", "cp1252",     "iso-8859-1",
                                       "iso8859-1",     "iso88591", "iso_8859-1", "iso_8859-1:1987",
                                       "iso-ir-100",    "latin1",   "l1",         "csisolatin1",
                                       "cp819",         "ibm819",   "us-ascii",   "ascii",
                                       "ansi_x3.4-1968"};

// Unknown stands for an empty label, that is, no declaration was found.
enum class Encoding { Unknown, Utf8, CodePage, Other };

// N is taken from the array, so every entry of the list is compared exactly with the label as
// given.
template <size_t N>
bool IsOneOf(const std::string& sLabel, const char* const (&labels)[N]) {
    return std::find(std::begin(labels), std::end(labels), sLabel) != std::end(labels);
}

Encoding EncodingOfLabel(const std::string& sLabel) {
    if (sLabel.empty()) {
        return Encoding::Unknown;
    }
    if (IsOneOf(sLabel, kUtf8Labels)) {
        return Encoding::Utf8;
    }
    return IsOneOf(sLabel, kCodePageLabels) ? Encoding::CodePage : Encoding::Other;
}

// DEL (0x7F) and the range 0x80 to 0x9F count as controls too: U+0085 is one, U+00A0 is not.
bool IsControl(char32_t point) {
    const bool bAllowed = point == '\t' || point == '\n' || point == '\f' || point == '\r';
    return !bAllowed && (point < 0x20 || (point >= 0x7F && point < 0xA0));
}

// The length a UTF-8 encoder would use. FirstNonText compares it with the bytes actually read, so
// a longer encoding of the same code point is not accepted.
size_t ShortestLength(char32_t point) {
    return point < 0x80 ? 1 : point < 0x800 ? 2 : point < 0x10000 ? 3 : 4;
}

// Upper case and zero-padded to iDigits: Hex(0x9, 2) gives "09" and Hex(0x85, 4) gives "0085".
std::string Hex(unsigned iValue, int iDigits) {
    char buffer[16];
    std::snprintf(buffer, sizeof buffer, "%0*X", iDigits, iValue);
    return buffer;
}

// Where the text stops being page text, and what stands there; no problem when it is text.
struct NonText {
    // npos means the whole text passed.
    size_t position = std::string::npos;
    std::string what;
};

// True when each of the eight bytes from sText[i] is printable ASCII, the bulk of a page,
// tested a word at a time: a byte under 0x20 borrows into its top bit when 0x20 is taken from
// it, a byte of 0x7F or more sets its top bit when 1 is added.
bool EightPrintable(const std::string& sText, size_t i) {
    constexpr std::uint64_t kOnes = 0x0101010101010101u;
    constexpr std::uint64_t kTops = 0x8080808080808080u;
    std::uint64_t word;
    std::memcpy(&word, sText.data() + i, sizeof word);
    // For 0x41, 0x41 - 0x20 = 0x21 and 0x41 + 1 = 0x42, both with the top bit clear; for 0x7F the
    // sum is 0x80, which sets it.
    const std::uint64_t below = (word - 0x20 * kOnes) & ~word;
    const std::uint64_t above = (word + kOnes) | word;
    return ((below | above) & kTops) == 0;
}

NonText FirstNonText(const std::string& sText) {
    for (size_t i = 0; i < sText.size();) {
        // The word test needs eight bytes from i, so the last few bytes of the text are checked
        // one at a time.
        if (i + 8 <= sText.size() && EightPrintable(sText, i)) {
            i += 8;
            continue;
        }
        const unsigned char byte = static_cast<unsigned char>(sText[i]);
        if (byte >= 0x20 && byte < 0x7F) {
            ++i;
            continue;
        }
        const size_t iStart = i;
        char32_t point = 0;
        // ReadCodePoint moves i past the sequence, so i - iStart is the number of bytes it took.
        const bool bSequence = ReadCodePoint(sText, i, point);
        // This rejects a malformed sequence, a longer-than-shortest encoding, a point above
        // U+10FFFF and a surrogate; the message names only the sequence's first byte.
        if (!bSequence || ShortestLength(point) != i - iStart || point > 0x10FFFF ||
            (point >= 0xD800 && point < 0xE000)) {
            return {iStart, "the byte 0x" + Hex(byte, 2) + ", which is not UTF-8"};
        }
        if (IsControl(point)) {
            return {iStart, "the control character U+" + Hex(static_cast<unsigned>(point), 4)};
        }
    }
    return {};
}

unsigned LineAt(const std::string& sText, size_t iPosition) {
    return 1 + static_cast<unsigned>(std::count(sText.begin(), sText.begin() + iPosition, '\n'));
}

std::string Where(const std::string& sText, const NonText& nonText) {
    return "line " + std::to_string(LineAt(sText, nonText.position)) + " holds " + nonText.what;
}

// How the messages name each kind of file, and how it declares a character set.
struct KindWords {
    const char* noun;
    // Reads the declared label from the file's bytes; an empty result means no declaration.
    std::string (*declared)(const std::string& sBytes);
    const char* declaration;  // with %s where the character set's name goes
};

KindWords WordsFor(TextFileKind kind) {
    switch (kind) {
        case TextFileKind::StyleSheet:
            return {NounOf(kind), DeclaredSheetCharset, "@charset \"%s\";"};
        case TextFileKind::Drawing:
            return {NounOf(kind), DeclaredXmlEncoding, "<?xml version=\"1.0\" encoding=\"%s\"?>"};
        case TextFileKind::Page:
            break;
    }
    // Page, and any value the switch does not name, takes the page's wording.
    return {NounOf(kind), DeclaredCharset, "<meta charset=\"%s\">"};
}

std::string Declaration(const KindWords& words, const std::string& sCharset) {
    std::string sDeclaration = words.declaration;
    // Each template holds "%s" exactly once: with "utf-8", the style sheet's template becomes
    // @charset "utf-8";.
    return sDeclaration.replace(sDeclaration.find("%s"), 2, sCharset);
}

DecodedPage Utf8Text(std::string sText, const KindWords& words) {
    const NonText nonText = FirstNonText(sText);
    if (nonText.position == std::string::npos) {
        // Valid text is returned as the same string, moved rather than copied.
        return {std::move(sText), {}};
    }
    // The advice names windows-1252, the one other character set the check reads.
    return {{},
            "The " + std::string(words.noun) + " is read as UTF-8, but " + Where(sText, nonText) +
                ". Save it as UTF-8, or declare the character set it is saved in with " +
                Declaration(words, "windows-1252") + "."};
}

// sWhy leads the problem into where the text stops.
DecodedPage CodePageText(const std::string& sBytes, const std::string& sWhy) {
    std::string sText = FromCodePage(sBytes);
    const NonText nonText = FirstNonText(sText);
    if (nonText.position == std::string::npos) {
        return {std::move(sText), {}};
    }
    return {{},
            sWhy + Where(sText, nonText) +
                ". Was it saved as UTF-16 or as a file of another kind? Save it as UTF-8 "
                "text."};
}

}  // namespace

const char* NounOf(TextFileKind kind) {
    switch (kind) {
        case TextFileKind::StyleSheet:
            return "style sheet";
        case TextFileKind::Drawing:
            return "drawing";
        case TextFileKind::Page:
            break;
    }
    return "page";
}

DecodedPage DecodeText(std::string sBytes, TextFileKind kind) {
    const KindWords words = WordsFor(kind);
    const std::string sThe = "The " + std::string(words.noun);
    // A UTF-8 mark outranks any declaration and is removed before the text is checked; a file
    // shorter than three bytes never matches.
    if (sBytes.compare(0, 3, kUtf8Mark) == 0) {
        sBytes.erase(0, 3);
        return Utf8Text(std::move(sBytes), words);
    }
    // UTF-16 in either byte order is refused at once, before any declaration is looked for.
    if (sBytes.compare(0, 2, "\xFF\xFE") == 0 || sBytes.compare(0, 2, "\xFE\xFF") == 0) {
        return {{}, sThe + " is saved as UTF-16. Save it as UTF-8."};
    }
    const std::string sLabel = words.declared(sBytes);
    switch (EncodingOfLabel(sLabel)) {
        case Encoding::Utf8:
            return Utf8Text(std::move(sBytes), words);
        case Encoding::CodePage:
            return CodePageText(sBytes,
                                sThe + " declares the character set " + Quoted(sLabel) + ", but ");
        case Encoding::Other:
            return {{},
                    sThe + " declares the character set " + Quoted(sLabel) +
                        ", which the check does not read, so its references were not checked. "
                        "Save it as UTF-8 and declare " +
                        Declaration(words, "utf-8") + "."};
        case Encoding::Unknown:
            break;
    }
    // With no declaration, bytes that pass as UTF-8 are taken as they are; only otherwise are they
    // read through the code page.
    if (FirstNonText(sBytes).position == std::string::npos) {
        return {std::move(sBytes), {}};
    }
    return CodePageText(sBytes, sThe + " is neither UTF-8 nor Windows-1252 text: ");
}

}  // namespace glimforge
