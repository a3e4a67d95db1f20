/*
 * Checks ProfileFile, the writer of sectioned "key=value" profile files, through three kinds of
 * test. A parameterized table gives a file's bytes before, the writes of one step and the exact
 * bytes expected after. Failure tests check the one Failure a step throws: that it quotes the path
 * and gives the reason, and what the step leaves on the disk. A last test shows that entries
 * written before an exception in the step are kept.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <stdexcept>

#include "core/platform/Failure.h"
#include "core/platform/NativePath.h"
#include "core/profile/ProfileFile.h"
#include "support/ProfileEntries.h"
#include "support/TempFolder.h"

namespace glimforge::test {
namespace {

// The file before (none when nothing is given), the writes of one step in order,
// and the file after.
struct WriteCase {
    const char* name;
    std::optional<std::string> before;
    std::vector<ProfileEntry> writes;
    std::string after;
};

// Lets gtest print a failing case by its name instead of dumping its bytes.
void PrintTo(const WriteCase& writeCase, std::ostream* out) {
    *out << writeCase.name;
}

class ProfileFileWriteTest : public ::testing::TestWithParam<WriteCase> {
protected:
    // Declared before path because path is initialized from folder, and members are initialized in
    // declaration order.
    TempFolder folder;
    const std::string path = folder / "Setup.lst";
};

TEST_P(ProfileFileWriteTest, LeavesTheFileAsTheWindowsWriteDoes) {
    const WriteCase& writeCase = GetParam();
    // Without a "before", no file is written, so the step must create the file.
    if (writeCase.before) {
        WriteTextFile(path, *writeCase.before);
    }
    WriteEntriesInOneStep(path, writeCase.writes);
    EXPECT_EQ(ReadTextFile(path), writeCase.after);
}

// The text as UTF-16 after its byte-order mark, as a file of Unicode holds it.
std::string Utf16(const std::u16string& text, bool bBigEndian = false) {
    // The byte-order mark itself follows the chosen order: FF FE for little-endian, FE FF for
    // big-endian.
    std::string bytes = bBigEndian ? "\xFE\xFF" : "\xFF\xFE";
    for (const char16_t unit : text) {
        const char high = static_cast<char>(unit >> 8);
        const char low = static_cast<char>(unit & 0xFF);
        bytes += bBigEndian ? high : low;
        bytes += bBigEndian ? low : high;
    }
    return bytes;
}

// A new section goes at the end of the file, after a line break is added if one is missing. A new
// key goes after the last non-blank line of its section, so comments stay above it and blank lines
// below it. Section and key names match regardless of case, and the first section and first key of
// a name win. A replaced line keeps its spelling and the blanks before "=". The file's own line
// ends are kept, and an empty value is written as "A=". Lines above the first section belong to no
// section.
const WriteCase kWriteCases[] = {
    {"NewFile", std::nullopt, {{"Setup", "Title", "Night Sky"}}, "[Setup]\r\nTitle=Night Sky\r\n"},
    {"EmptyFile", "", {{"Setup", "Title", "Night Sky"}}, "[Setup]\r\nTitle=Night Sky\r\n"},
    {"NewSectionAtTheEnd",
     "[Files]\r\nFile1=a\r\n",
     {{"Setup", "Title", "Night Sky"}},
     "[Files]\r\nFile1=a\r\n[Setup]\r\nTitle=Night Sky\r\n"},
    {"NewSectionAfterAMissingFinalLineBreak",
     "[Files]\r\nFile1=a",
     {{"Setup", "Title", "Night Sky"}},
     "[Files]\r\nFile1=a\r\n[Setup]\r\nTitle=Night Sky\r\n"},
    {"NewKeyAfterTheLastNonBlankLineOfItsSection",
     "[Files]\r\nFile1=a\r\n; File3 is the host\r\n\r\n  \r\n[Setup]\r\nTitle=x\r\n",
     {{"Files", "File3", "b"}, {"Files", "File4", "c"}},
     "[Files]\r\nFile1=a\r\n; File3 is the host\r\nFile3=b\r\nFile4=c\r\n\r\n  "
     "\r\n[Setup]\r\nTitle=x\r\n"},
    {"NewKeyInAnEmptySection",
     "[Files]\r\n\r\n[Setup]\r\n",
     {{"Files", "File3", "b"}},
     "[Files]\r\nFile3=b\r\n\r\n[Setup]\r\n"},
    {"NewKeyAtTheEndOfAFileWithoutFinalLineBreak",
     "[Setup]\r\nTitle=x",
     {{"Setup", "AppExe", "x.scr"}},
     "[Setup]\r\nTitle=x\r\nAppExe=x.scr\r\n"},
    {"ValueReplacedInPlaceWhateverTheCapitals",
     "; comment\r\n\r\n[setup]\r\nTITLE=Screen Saver Name\r\nAppExe=a.scr\r\n\r\n[Files]\r\n",
     {{"SETUP", "title", "Night Sky"}},
     "; comment\r\n\r\n[setup]\r\nTITLE=Night Sky\r\nAppExe=a.scr\r\n\r\n[Files]\r\n"},
    {"KeyMatchedAfterTheBlanksAroundIt",
     "[Setup]\r\n  Title \t=old\r\n",
     {{"Setup", "Title", "new"}},
     "[Setup]\r\n  Title \t=new\r\n"},
    {"HeaderWithBlanksAndAComment",
     "  [ Setup ]  ; the kit's\r\nTitle=old\r\n",
     {{"Setup", "Title", "new"}},
     "  [ Setup ]  ; the kit's\r\nTitle=new\r\n"},
    {"FirstSectionAndFirstKeyOfTheName",
     "[Setup]\r\nTitle=1\r\nTitle=2\r\n[SETUP]\r\nTitle=3\r\n",
     {{"Setup", "Title", "new"}},
     "[Setup]\r\nTitle=new\r\nTitle=2\r\n[SETUP]\r\nTitle=3\r\n"},
    {"KeyOfAnotherSectionIsNotTaken",
     "[Bootstrap]\r\nFile3=kit\r\n\r\n[Files]\r\nFile1=a\r\n",
     {{"Files", "File3", "host"}},
     "[Bootstrap]\r\nFile3=kit\r\n\r\n[Files]\r\nFile1=a\r\nFile3=host\r\n"},
    {"LineFeedLineEndsAndAMissingFinalLineBreakKept",
     "[Setup]\nTitle=old\nAppExe=a.scr",
     {{"Setup", "Title", "new"}, {"Setup", "AppExe", "b.scr"}},
     "[Setup]\nTitle=new\nAppExe=b.scr"},
    {"ValueRemovedAndValueWithEqualsSign",
     "[Setup]\r\nA=1\r\nB=2\r\n",
     {{"Setup", "A", ""}, {"Setup", "B", "x=y"}},
     "[Setup]\r\nA=\r\nB=x=y\r\n"},
    {"LinesAboveTheFirstSectionStay",
     "Title=not in a section\r\n",
     {{"Setup", "Title", "new"}},
     "Title=not in a section\r\n[Setup]\r\nTitle=new\r\n"},
    {"LaterWritesOfAStepSeeTheEarlierOnes",
     std::nullopt,
     {{"RunTime", "StartUpURL", "a.htm"},
      {"Help", "HelpURL", "h.htm"},
      {"runtime", "AboutURL", ""},
      {"RunTime", "startupurl", "b.htm"}},
     "[RunTime]\r\nStartUpURL=b.htm\r\nAboutURL=\r\n[Help]\r\nHelpURL=h.htm\r\n"},
    // Windows-1252 on the disk: "É" is 0xC9 and "é" 0xE9.
    {"CodePageTextsMatchedWithoutRegardToCase",
     "[CAF\xC9]\r\n",
     {{"Café", "Crème", "brûlée"}},
     "[CAF\xC9]\r\nCr\xE8me=br\xFBl\xE9"
     "e\r\n"},
    // A byte-order mark says the file holds Unicode, which Windows reads and writes in it.
    {"Utf8ByteOrderMark",
     "\xEF\xBB\xBF[Setup]\r\nTitle=old\r\n",
     {{"setup", "Title", "Caf\xC3\xA9 \xE6\x98\x9F"}, {"Setup", "AppExe", "x.scr"}},
     "\xEF\xBB\xBF[Setup]\r\nTitle=Caf\xC3\xA9 \xE6\x98\x9F\r\nAppExe=x.scr\r\n"},
    {"Utf16LittleEndian",
     Utf16(u"; \u00E9t\u00E9\r\n[Setup]\r\nTitle=old\r\n"),
     {{"SETUP", "title", "Caf\xC3\xA9"}, {"Files", "File3", "\xF0\x9F\x8C\x99"}},
     Utf16(u"; \u00E9t\u00E9\r\n[Setup]\r\nTitle=Caf\u00E9\r\n[Files]\r\nFile3=\U0001F319\r\n")},
    {"Utf16BigEndian",
     Utf16(u"[Setup]\r\nTitle=old", true),
     {{"Setup", "AppExe", "x.scr"}},
     Utf16(u"[Setup]\r\nTitle=old\r\nAppExe=x.scr\r\n", true)},
    // Where no line feed follows, Windows ends lines at a lone carriage return; new lines
    // end so too, or the lines before them would become one.
    {"LoneCarriageReturns",
     "[Setup]\rTitle=old\r",
     {{"Setup", "Title", "new"}, {"Setup", "AppExe", "x.scr"}, {"Files", "File3", "h"}},
     "[Setup]\rTitle=new\rAppExe=x.scr\r[Files]\rFile3=h\r"},
    {"LoneCarriageReturnsWithoutAFinalBreak",
     "[Setup]\rTitle=old",
     {{"Setup", "AppExe", "x.scr"}},
     "[Setup]\rTitle=old\rAppExe=x.scr\r"},
    {"LoneCarriageReturnsAfterTheLastLineFeed",
     "[A]\r\nX=1\r\n[B]\rY=2\r",
     {{"A", "Z", "3"}, {"b", "W", "4"}},
     "[A]\r\nX=1\r\nZ=3\r\n[B]\rY=2\rW=4\r"},
    {"CarriageReturnWithinALineThatALineFeedEnds",
     "[A]\rX=1\n",
     {{"A", "X", "2"}},
     "[A]\rX=1\nX=2\r\n"},
};

// Case names become the test names, so they must stay unique and made of letters and digits.
INSTANTIATE_TEST_SUITE_P(Files, ProfileFileWriteTest, ::testing::ValuesIn(kWriteCases),
                         [](const auto& info) { return std::string(info.param.name); });

// A write that cannot be done leaves one Failure for the step, naming the file and the reason.
class ProfileFileFailureTest : public ::testing::Test {
protected:
    // Returns the description of the Failure the step throws, after checking that it quotes the
    // path. Any other exception passes through. With no throw, it records a failure and returns
    // "", so the caller's searches fail too.
    std::string FailureOf(const std::string& sPath,
                          const std::function<void(ProfileFile&)>& writes) {
        try {
            WriteProfileEntries(sPath, writes);
        } catch (const Failure& failure) {
            EXPECT_NE(failure.Description().find("\"" + sPath + "\""), std::string::npos)
                << failure.Description();
            return failure.Description();
        }
        ADD_FAILURE() << "no failure for " << sPath;
        return {};
    }

    TempFolder folder;
};

TEST_F(ProfileFileFailureTest, MissingFolderWritesNothing) {
    // "support" is never created, so the file's folder is missing.
    const std::string sPath = JoinPath(folder / "support", "Night Sky.ini");
    const std::string sFailure = FailureOf(sPath, [](ProfileFile& file) {
        file.SetEntry("RunTime", "StartUpURL", "index.htm");
        file.SetEntry("RunTime", "PreviewURL", "preview.htm");
    });
    EXPECT_NE(sFailure.find("does not exist"), std::string::npos) << sFailure;
    // A failed step must not create the missing folder.
    EXPECT_FALSE(Exists(folder / "support"));
}

// The star cannot be written in the file's code page.
TEST_F(ProfileFileFailureTest, CharacterOutsideTheCodePageSkipsOnlyItsEntries) {
    const std::string sPath = folder / "Setup.lst";
    const std::string sFailure = FailureOf(sPath, [](ProfileFile& file) {
        file.SetEntry("Setup", "Title", "Nacht \xE2\x98\x85");  // a black star
        file.SetEntry("Setup", "DefaultDir", "$(ProgramFiles)\\Nacht \xE2\x98\x85");
        file.SetEntry("ActiveX", "Control1", "clock.ocx");
    });
    // Both entries holding the star are counted and named in the order they were set; the ActiveX
    // entry in the same step is still written.
    EXPECT_NE(sFailure.find("Could not write 2 entries ([Setup] Title, [Setup] DefaultDir)"),
              std::string::npos)
        << sFailure;
    EXPECT_NE(sFailure.find("\"\xE2\x98\x85\""), std::string::npos)
        << "names the character: " << sFailure;
    EXPECT_EQ(ReadTextFile(sPath), "[ActiveX]\r\nControl1=clock.ocx\r\n");
}

// The last guard against a value that would start lines of its own: the entry is not
// written, and the report names it.
TEST_F(ProfileFileFailureTest, ControlCharactersAreRefusedInSectionsKeysAndValues) {
    const std::string sPath = folder / "Night Sky.ini";
    const std::string sFailure = FailureOf(sPath, [](ProfileFile& file) {
        EXPECT_FALSE(
            file.SetEntry("RunTime", "PreviewURL", "p.htm\r\n[Closing]\r\nCloseOnMouseMove=False"));
        EXPECT_FALSE(file.SetEntry("Run\nTime", "AboutURL", "a.htm"));
        // The explicit length keeps the embedded NUL; built from the literal alone, the string
        // would stop at it.
        EXPECT_FALSE(file.SetEntry("RunTime", std::string("Help\0URL", 8), "h.htm"));
        // SetEntry reports each refusal at once with false, while the step goes on and later
        // entries are written.
        EXPECT_TRUE(file.SetEntry("Closing", "CloseOnMouseMove", "True"));
    });
    // rfind from position 0 returns 0 only when the description starts with this text. Control
    // characters are shown as <CR>, <LF> and <NUL>.
    EXPECT_EQ(
        sFailure.rfind(
            "Could not write 3 entries ([RunTime] PreviewURL, [Run<LF>Time] AboutURL, [RunTime] "
            "Help<NUL>URL) into \"" +
                sPath + "\": \"p.htm<CR><LF>[Closing]",
            0),
        0u)
        << sFailure;
    EXPECT_NE(sFailure.find("holds a carriage return (CR)"), std::string::npos) << sFailure;
    EXPECT_EQ(ReadTextFile(sPath), "[Closing]\r\nCloseOnMouseMove=True\r\n");
}

TEST_F(ProfileFileFailureTest, UnreadableFileIsLeftAlone) {
    const std::string sPath = folder / "Night Sky.ini";
    // A folder at the file's path makes the file unreadable.
    std::filesystem::create_directory(ToNativePath(sPath));  // a folder where the file should be
    const std::string sFailure =
        FailureOf(sPath, [](ProfileFile& file) { file.SetEntry("RunTime", "A", "1"); });
    EXPECT_NE(sFailure.find("could not be read"), std::string::npos) << sFailure;
    // The folder is still empty, so nothing was written in place of the file.
    EXPECT_TRUE(std::filesystem::is_empty(ToNativePath(sPath)));

    const std::string sHalfUnit = folder / "Odd.ini";
    // One byte after the UTF-16 mark cannot form a whole 16-bit unit.
    WriteTextFile(sHalfUnit, "\xFF\xFE[");  // UTF-16 cut in the middle of a character
    EXPECT_NE(FailureOf(sHalfUnit, [](ProfileFile& file) { file.SetEntry("RunTime", "A", "1"); })
                  .find("does not hold UTF-16 text"),
              std::string::npos);
    // A file that cannot be read as UTF-16 is left byte for byte as it was.
    EXPECT_EQ(ReadTextFile(sHalfUnit), "\xFF\xFE[");
}

// A step that fails part way keeps the entries written before, as writes one by one would.
TEST(ProfileFileStepTest, EntriesBeforeAFailureOfTheStepStay) {
    TempFolder folder;
    const std::string sPath = folder / "Setup.lst";
    // An exception other than Failure is not wrapped: the caller gets the std::runtime_error
    // itself, yet Title, set before the throw, is on the disk.
    EXPECT_THROW(WriteProfileEntries(sPath,
                                     [](ProfileFile& file) {
                                         file.SetEntry("Setup", "Title", "Night Sky");
                                         throw std::runtime_error("the details store failed");
                                     }),
                 std::runtime_error);
    EXPECT_EQ(ReadTextFile(sPath), "[Setup]\r\nTitle=Night Sky\r\n");
}

}  // namespace
}  // namespace glimforge::test
