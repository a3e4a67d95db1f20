/*
 * Tests the answers file on disk. A full set of answers survives writing and reading, and relative
 * paths resolve against the answers file's folder. A second content file whose name differs only
 * in case is refused by naming the first. Writing into a missing folder fails and names the path.
 * The fixture's TempFolder holds every file, and ContentFile writes small real files there so
 * listed content paths exist.
 */
#include <gtest/gtest.h>

#include "core/answers/AnswersFields.h"
#include "core/answers/AnswersFileReader.h"
#include "core/answers/AnswersFileWriter.h"
#include "core/answers/AnswersJudgement.h"
#include "core/platform/Failure.h"
#include "core/platform/NativePath.h"
#include "support/TempFolder.h"

namespace glimforge::test {
namespace {

class AnswersFileTest : public ::testing::Test {
protected:
    // Writes "content of " plus the relative path at that place under the work folder, and returns
    // the full path.
    std::string ContentFile(const std::string& sRelative) {
        const std::string sPath = work / sRelative;
        WriteTextFile(sPath, "content of " + sRelative);
        return sPath;
    }

    TempFolder work;
};

TEST_F(AnswersFileTest, EveryAnswerComesBackAsSaved) {
    PackageAnswers saved;
    saved.name =
        "  Nachtfalter \xC3\xBC"
        "ber K\xC3\xB6ln ";  // blanks and all, as typed
    saved.packageDirectory = WithTrailingSeparator(work / "package");
    // A dependency given twice must stay twice; reading must not merge duplicates.
    saved.dependencies = {"Sound Pack", "Sound Pack", "Vector Graphics"};
    saved.contentFiles = {{ContentFile(JoinPath("site", "index.htm")), false},
                          {ContentFile(JoinPath("site", "clock.ocx")), true},
                          {ContentFile(JoinPath("more", "moon.png")), false}};
    // Screens mix empty values, inner blanks, a web address and numbers like "0130" and "12.5",
    // all of which must come back as the same text.
    saved.screens = {"index.htm", "", " about.htm ", "http://example.com/p", "help.htm", "400 px",
                     "12.5",      "", "0130"};
    saved.closingOptions = {true, false, false, true};
    const std::string sFile = work / "answers.json";

    WriteAnswersFile(sFile, saved);
    const PackageAnswers read = ReadAnswersFile(sFile).answers;

    // Comparing the written text of both sets checks every field at once, in file form.
    EXPECT_EQ(AnswersFileText(read), AnswersFileText(saved));
    const std::string sText = ReadTextFile(sFile);
    EXPECT_NE(sText.find("\"formatVersion\": 1"), std::string::npos) << sText;
    EXPECT_NE(sText.find("K\xC3\xB6ln"), std::string::npos) << "UTF-8 as it is, not escaped";
}

TEST_F(AnswersFileTest, RelativePathsAreTakenFromTheAnswersFolder) {
    const std::string sIndex = ContentFile(JoinPath("project", JoinPath("site", "index.htm")));
    const std::string sMoon = ContentFile("moon.png");
    const std::string sFile = work / JoinPath("project", "answers.json");
    // The first content path is relative with forward slashes, and the second is absolute, dumped
    // as JSON so its backslashes are escaped; the destination "out" is relative as well.
    WriteTextFile(sFile, R"({"formatVersion": 1, "name": "Night Sky", "destination": "out",
        "dependencies": [],
        "contentFiles": [{"path": "site/index.htm", "registerAsActiveX": false},
                         {"path": )" +
                             AnswersJson(sMoon).dump() + R"(, "registerAsActiveX": true}],
        "screens": {"startup": "index.htm", "preview": "", "about": "", "aboutWidth": "390",
                    "aboutHeight": "290", "properties": "", "propertiesWidth": "390",
                    "propertiesHeight": "130", "help": ""},
        "closingOptions": {"closeOnMouseMove": true, "closeOnMouseClick": true,
                           "closeOnKeyPress": true, "closeOnPageRequest": true}})");

    const PackageAnswers read = ReadAnswersFile(sFile).answers;

    // The relative destination resolves to project/out beside the answers file, not under the
    // current folder.
    EXPECT_EQ(read.packageDirectory, work / JoinPath("project", "out"));
    ASSERT_EQ(read.contentFiles.size(), 2u);
    EXPECT_EQ(read.contentFiles[0].path, sIndex);
    EXPECT_FALSE(read.contentFiles[0].registerAsActiveX);
    EXPECT_EQ(read.contentFiles[1].path, sMoon);
    EXPECT_TRUE(read.contentFiles[1].registerAsActiveX);
}

// The refusal names the listed file of that name, whichever position it has.
TEST_F(AnswersFileTest, ASecondFileOfANameNamesTheFirst) {
    PackageAnswers answers;
    answers.name = "Night Sky";
    answers.contentFiles = {{ContentFile("index.htm"), false},
                            {ContentFile("moon.png"), false},
                            {ContentFile(JoinPath("more", "MOON.png")), false}};
    try {
        // The text is read as though it stood at work/answers.json and then judged with an empty
        // second argument, so no file is written.
        JudgeAnswers(ReadAnswersText(AnswersFileText(answers), work / "answers.json"), {});
        FAIL() << "read with two files of one name";
    } catch (const Failure& refusal) {
        // contentFiles[2] ("MOON.png" in another folder) clashes with contentFiles[1]
        // ("moon.png"), not with index 0, so the message points to the earlier clash by its index.
        EXPECT_NE(refusal.Description().find(
                      "in \"contentFiles[2].path\", but \"contentFiles[1].path\" already names a "
                      "file of the name \"MOON.png\"."),
                  std::string::npos)
            << refusal.Description();
    }
}

TEST_F(AnswersFileTest, AFileThatCannotBeWrittenNamesItsFolder) {
    const std::string sFile = work / JoinPath("missing", "answers.json");
    try {
        // The folder "missing" is never made, so the file cannot be created there.
        WriteAnswersFile(sFile, PackageAnswers{});
        FAIL() << "written into a missing folder";
    } catch (const Failure& failure) {
        EXPECT_NE(failure.Description().find("could not be saved to \"" + sFile + "\""),
                  std::string::npos)
            << failure.Description();
        EXPECT_NE(failure.Description().find("does not exist"), std::string::npos);
    }
}

}  // namespace
}  // namespace glimforge::test
