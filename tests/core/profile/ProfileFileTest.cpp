#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <stdexcept>

#include "core/profile/ProfileFile.h"
#include "core/platform/Failure.h"
#include "core/platform/NativePath.h"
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

void PrintTo(const WriteCase& writeCase, std::ostream* out) {
    *out << writeCase.name;
}

class ProfileFileWriteTest : public ::testing::TestWithParam<WriteCase> {
protected:
    TempFolder folder;
    const std::string path = folder / "Setup.lst";
};

TEST_P(ProfileFileWriteTest, LeavesTheFileAsTheWindowsWriteDoes) {
    const WriteCase& writeCase = GetParam();
    if (writeCase.before) {
        WriteTextFile(path, *writeCase.before);
    }
    WriteEntriesInOneStep(path, writeCase.writes);
    EXPECT_EQ(ReadTextFile(path), writeCase.after);
}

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
};

INSTANTIATE_TEST_SUITE_P(Files, ProfileFileWriteTest, ::testing::ValuesIn(kWriteCases),
                         [](const auto& info) { return std::string(info.param.name); });

// A write that cannot be done leaves one Failure for the step, naming the file and the reason.
class ProfileFileFailureTest : public ::testing::Test {
protected:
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
    const std::string sPath = JoinPath(folder / "support", "Night Sky.ini");
    const std::string sFailure = FailureOf(sPath, [](ProfileFile& file) {
        file.SetEntry("RunTime", "StartUpURL", "index.htm");
        file.SetEntry("RunTime", "PreviewURL", "preview.htm");
    });
    EXPECT_NE(sFailure.find("does not exist"), std::string::npos) << sFailure;
    EXPECT_FALSE(Exists(folder / "support"));
}

TEST_F(ProfileFileFailureTest, CharacterOutsideTheCodePageSkipsOnlyItsEntries) {
    const std::string sPath = folder / "Setup.lst";
    const std::string sFailure = FailureOf(sPath, [](ProfileFile& file) {
        file.SetEntry("Setup", "Title", "Nacht \xE2\x98\x85");  // a black star
        file.SetEntry("Setup", "DefaultDir", "$(ProgramFiles)\\Nacht \xE2\x98\x85");
        file.SetEntry("ActiveX", "Control1", "clock.ocx");
    });
    EXPECT_NE(sFailure.find("Could not write 2 entries"), std::string::npos) << sFailure;
    EXPECT_NE(sFailure.find("\"\xE2\x98\x85\""), std::string::npos)
        << "names the character: " << sFailure;
    EXPECT_EQ(ReadTextFile(sPath), "[ActiveX]\r\nControl1=clock.ocx\r\n");
}

TEST_F(ProfileFileFailureTest, UnreadableFileIsLeftAlone) {
    const std::string sPath = folder / "Night Sky.ini";
    std::filesystem::create_directory(ToNativePath(sPath));  // a folder where the file should be
    const std::string sFailure =
        FailureOf(sPath, [](ProfileFile& file) { file.SetEntry("RunTime", "A", "1"); });
    EXPECT_NE(sFailure.find("could not be read"), std::string::npos) << sFailure;
    EXPECT_TRUE(std::filesystem::is_empty(ToNativePath(sPath)));
}

// A step that fails part way keeps the entries written before, as writes one by one would.
TEST(ProfileFileStepTest, EntriesBeforeAFailureOfTheStepStay) {
    TempFolder folder;
    const std::string sPath = folder / "Setup.lst";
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
