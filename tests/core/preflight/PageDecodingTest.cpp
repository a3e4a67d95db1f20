/*
 * Tests how the preflight check finds a text file's character set and turns its bytes into UTF-8.
 * DeclaredCharset looks for a meta declaration in a page's start. DecodeText takes the bytes and
 * the kind of file, a page, style sheet or drawing. It returns either UTF-8 text or a problem
 * naming the line and the byte or character that stopped it. Each row gives either expected text
 * or a fragment of the expected problem, and ExpectDecoded checks whichever one the row has.
 */
#include <gtest/gtest.h>

#include "core/preflight/DeclaredCharset.h"
#include "core/preflight/PageDecoding.h"

namespace glimforge {
namespace {

struct CharsetRow {
    const char* name;
    std::string head;
    const char* charset;
};

TEST(DeclaredCharsetTest, FindsTheMetaDeclarationBrowsersFind) {
    // The name comes back lowercased, without quotes or blanks. An empty result means no
    // declaration: one inside a comment, in other text, on another element, or starting at byte
    // 1030, beyond the first 1024 bytes.
    const CharsetRow rows[] = {
        {"meta charset", "<html><head><meta charset=\"UTF-8\">", "utf-8"},
        {"unquoted, blanks", "<META CHARSET = windows-1252 >", "windows-1252"},
        {"http-equiv content",
         "<meta http-equiv=\"Content-Type\" content=\"text/html; charset=ISO-8859-1\">",
         "iso-8859-1"},
        {"self-closing", "<meta charset='utf-8'/>", "utf-8"},
        {"other meta first",
         "<meta name=\"description\" content=\"charset demo\"><meta charset=\"utf-8\">", "utf-8"},
        {"inside a comment", "<!-- <meta charset=\"windows-1252\"> --><p>", ""},
        {"no meta", "<html><head><title>charset=utf-8</title>", ""},
        {"meta-like element", "<metadata charset=\"utf-8\">", ""},
        {"beyond the first 1024 bytes", std::string(1030, ' ') + "<meta charset=\"utf-8\">", ""},
    };
    for (const CharsetRow& row : rows) {
        EXPECT_EQ(DeclaredCharset(row.head), row.charset) << row.name;
    }
}

struct DecodeRow {
    const char* name;
    std::string bytes;
    std::string text;     // the UTF-8 text expected, when the bytes are text
    std::string problem;  // a part of the problem expected, when they are not
    // A page unless a row says otherwise; the second test sets it for style sheets and drawings.
    TextFileKind kind = TextFileKind::Page;
};

void ExpectDecoded(const DecodeRow& row) {
    const DecodedPage page = DecodeText(row.bytes, row.kind);
    // An empty problem marks a row that must decode: the problem must then be empty and the text
    // exact. Otherwise only the problem is checked, as a substring, and the text is ignored.
    if (row.problem.empty()) {
        EXPECT_EQ(page.problem, "") << row.name;
        EXPECT_EQ(page.text, row.text) << row.name;
    } else {
        EXPECT_NE(page.problem.find(row.problem), std::string::npos)
            << row.name << ": " << page.problem;
    }
}

TEST(PageDecodingTest, TellsUtf8FromTheCodePageAndRefusesWhatIsNeither) {
    // With the UTF-8 declaration, a byte that is not UTF-8 is refused rather than read as the code
    // page.
    const std::string kUtf8Meta = "<meta charset=\"utf-8\">";
    // With the code-page declaration, bytes are read as Windows-1252 even when they would be valid
    // UTF-8, so the two bytes after kLatinMeta become four bytes of UTF-8.
    const std::string kLatinMeta = "<meta charset=\"windows-1252\">";
    const DecodeRow rows[] = {
        {"ASCII", "<p>plain</p>", "<p>plain</p>", ""},
        {"UTF-8 without declaration", "<p>caf\xC3\xA9</p>", "<p>caf\xC3\xA9</p>", ""},
        {"byte order mark", "\xEF\xBB\xBF<p>\xE2\x82\xAC</p>", "<p>\xE2\x82\xAC</p>", ""},
        {"code page without declaration", "<p>caf\xE9 \x80</p>", "<p>caf\xC3\xA9 \xE2\x82\xAC</p>",
         ""},
        {"declared code page wins over valid UTF-8", kLatinMeta + "\xC3\xA9",
         kLatinMeta + "\xC3\x83\xC2\xA9", ""},
        {"latin1 is read as the code page", "<meta charset=latin1>\xE9",
         "<meta charset=latin1>\xC3\xA9", ""},
        {"tabs and line ends", "<p>\ta\r\n\f</p>", "<p>\ta\r\n\f</p>", ""},
        {"declared UTF-8 with a code page byte", kUtf8Meta + "\n<p>caf\xE9</p>", "",
         "read as UTF-8, but line 2 holds the byte 0xE9, which is not UTF-8"},
        {"marked UTF-8 with an overlong sequence", "\xEF\xBB\xBF<p>\xC0\xAF</p>", "",
         "the byte 0xC0"},
        {"UTF-8 surrogate", kUtf8Meta + "\xED\xA0\x80", "", "the byte 0xED"},
        {"UTF-16 byte order mark", std::string("\xFF\xFE<\0p\0", 6), "", "saved as UTF-16"},
        {"UTF-16 without mark", std::string("<\0p\0>\0", 6), "",
         "neither UTF-8 nor Windows-1252 text: line 1 holds the control character U+0000"},
        {"control character in the code page", kLatinMeta + "\n\n\x1B", "",
         "declares the character set \"windows-1252\", but line 3 holds the control character "
         "U+001B"},
        {"code page byte Windows-1252 lacks", "<p>\x81\xE9</p>", "",
         "the control character U+0081"},
        // Long runs of plain text are tested eight bytes at a time: a byte just outside the
        // printable range, at any place of such a run, still stops the page.
        {"delete inside a long run",
         kUtf8Meta + std::string(13, 'a') + "\x7F" + std::string(20, 'b'), "",
         "the control character U+007F"},
        {"unit separator inside a long run",
         kUtf8Meta + std::string(9, 'a') + "\x1F" + std::string(20, 'b'), "",
         "the control character U+001F"},
        {"code page byte inside a long run", std::string(17, 'a') + "\xFF" + std::string(20, 'b'),
         std::string(17, 'a') + "\xC3\xBF" + std::string(20, 'b'), ""},
        {"character set of another name", "<meta charset=\"shift_jis\">\x82\xA0", "",
         "declares the character set \"shift_jis\", which the check does not read"},
    };
    // Each row is checked on its own, so one failing row does not hide the rest.
    for (const DecodeRow& row : rows) {
        ExpectDecoded(row);
    }
}

// A style sheet declares its character set only with @charset at its very first byte, and a
// drawing only with the XML declaration's encoding. A meta element in either is ignored, and the
// bytes fall back to the code page.
TEST(PageDecodingTest, StyleSheetsAndDrawingsDeclareTheirCharacterSetsTheirOwnWay) {
    const TextFileKind kSheet = TextFileKind::StyleSheet;
    const TextFileKind kDrawing = TextFileKind::Drawing;
    const std::string kXmlLatin = "<?xml version=\"1.0\" encoding='ISO-8859-1'?>";
    // A refusal's advice names the form of declaration that fits the kind of file. A sheet in a
    // character set the check does not read is told to declare UTF-8.
    const DecodeRow rows[] = {
        {"sheet in the code page", "@charset \"windows-1252\"; b{}\xC3\xA9",
         "@charset \"windows-1252\"; b{}\xC3\x83\xC2\xA9", "", kSheet},
        {"a sheet's <meta> is no declaration", "/* <meta charset=utf-8> */\xE9",
         "/* <meta charset=utf-8> */\xC3\xA9", "", kSheet},
        {"a @charset after the start is none", " @charset \"utf-8\";\xE9",
         " @charset \"utf-8\";\xC3\xA9", "", kSheet},
        {"sheet declared UTF-8", "@charset \"UTF-8\";\n\xE9", "",
         "The style sheet is read as UTF-8, but line 2 holds the byte 0xE9, which is not UTF-8. "
         "Save it as UTF-8, or declare the character set it is saved in with @charset "
         "\"windows-1252\";.",
         kSheet},
        {"sheet in another character set", "@charset \"shift_jis\";", "",
         "declare @charset \"utf-8\";.", kSheet},
        {"drawing in the code page", kXmlLatin + "<svg>\xE9", kXmlLatin + "<svg>\xC3\xA9", "",
         kDrawing},
        {"drawing declared UTF-8", "<?xml version=\"1.0\" encoding=\"utf-8\"?>\xE9", "",
         "The drawing is read as UTF-8, but line 1 holds the byte 0xE9, which is not UTF-8. Save "
         "it as UTF-8, or declare the character set it is saved in with <?xml version=\"1.0\" "
         "encoding=\"windows-1252\"?>.",
         kDrawing},
        {"a drawing's <meta> is no declaration", "<svg><meta charset=\"utf-8\"/>\xE9",
         "<svg><meta charset=\"utf-8\"/>\xC3\xA9", "", kDrawing},
    };
    for (const DecodeRow& row : rows) {
        ExpectDecoded(row);
    }
}

}  // namespace
}  // namespace glimforge
