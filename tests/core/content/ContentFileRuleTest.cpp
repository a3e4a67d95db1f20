/*
 * Tests the rules for adding content files. ContentNameIndex keeps listed files by bare name,
 * matched regardless of folder and of letter case, including case beyond ASCII.
 * ContentFileObstacleOf says why a path cannot join: its name is already listed, or it is unfit
 * for Windows or the 8-bit code page. LeftOutFilesWarning turns the files left out into one
 * message grouped by reason. The fixture lists two files, one with a non-ASCII initial; Refusal()
 * shows the warning a single chosen file would get.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/content/ContentFileRule.h"

namespace glimforge {
namespace {

class ContentFileRuleTest : public ::testing::Test {
protected:
    ContentFileRuleTest() {
        for (const char* sPath : {"C:\\Content\\index.htm", "C:\\Content\\Night Sky\\Ärger.gif"}) {
            listed.Add(sPath);
        }
    }

    ContentNameIndex listed;
};

// The warning the author sees when the file is chosen alone; empty when it joins the list.
std::string Refusal(const std::string& sPath, const ContentNameIndex& listed) {
    const ContentFileObstacle obstacle = ContentFileObstacleOf(sPath, listed);
    // Uses the same warning as a batch, given a list of one.
    return obstacle == ContentFileObstacle::None ? "" : LeftOutFilesWarning({{sPath, obstacle}});
}

std::string Duplicate(const std::string& sName) {
    return "A file with the name " + sName + " already exists.  This file cannot be added.";
}

struct RefusalRow {
    const char* path;
    std::string refusal;  // empty: the file may join the list
};

TEST_F(ContentFileRuleTest, SecondFileOfTheSameNameIsRefused) {
    // Only the bare name matters, so ".html" and ".htm" are different names.
    const RefusalRow rows[] = {
        {"D:\\Other\\index.htm", Duplicate("index.htm")},          // another folder
        {"C:\\Content\\INDEX.HTM", Duplicate("INDEX.HTM")},        // other letter case
        {"\\\\server\\share\\ärger.GIF", Duplicate("ärger.GIF")},  // case beyond ASCII
        {"C:\\Content\\index.html", ""},
        {"C:\\Content\\stars.gif", ""},
    };
    for (const RefusalRow& row : rows) {
        EXPECT_EQ(Refusal(row.path, listed), row.refusal) << row.path;
    }
}

TEST_F(ContentFileRuleTest, RemovedNameIsFreeAgainAndOthersStay) {
    // Removal is by bare name, so this path frees "index.htm" while the other listed name stays.
    listed.Remove("D:\\Elsewhere\\INDEX.htm");  // by name, whatever the folder and case
    EXPECT_EQ(Refusal("C:\\Content\\index.htm", listed), "");
    EXPECT_FALSE(Refusal("D:\\Other\\ärger.gif", listed).empty());
}

// A name Windows cannot hold would make a package that cannot install.
TEST_F(ContentFileRuleTest, NameWindowsCannotHoldIsRefusedWithTheReason) {
    const std::pair<const char*, const char*> rows[] = {
        {"C:\\Content\\what?.htm", "holds the character \"?\""},
        {"C:\\Content\\a:b.gif", "holds the character \":\""},
        {"C:\\Content\\tab\there.htm", "holds a tab, a control character"},
        {"C:\\Content\\CON.htm", "a name Windows reserves for a device"},
        {"C:\\Content\\CON .htm", "uses \"CON\", a name Windows reserves for a device"},
        {"C:\\Content\\LPT\xC2\xB3.ocx",
         "uses \"LPT\xC2\xB3\", a name Windows reserves for a device"},
        // The setup list names every content file in the 8-bit code page.
        {"C:\\Content\\\xE6\x97\xA5\xE6\x9C\xAC.htm",
         "holds the character \"\xE6\x97\xA5\", which the package's 8-bit"},
        {"C:\\Content\\\xD0\xBA\xD0\xBB\xD1\x8E\xD1\x87.ocx", "holds the character \"\xD0\xBA\""},
        {"C:\\Content\\index.htm.", "ends in a dot"},
    };
    for (const auto& [path, reason] : rows) {
        const std::string sRefusal = Refusal(path, listed);
        // Every unfit-name refusal starts with the quoted full path and ends by asking for a
        // rename.
        EXPECT_EQ(
            sRefusal.rfind(
                std::string("The file \"") + path + "\" cannot be added, because its name ", 0),
            0u)
            << sRefusal;
        EXPECT_NE(sRefusal.find(reason), std::string::npos) << sRefusal;
        EXPECT_NE(sRefusal.find("rename the file and add it again"), std::string::npos) << sRefusal;
    }
}

// A batch that leaves many files out is told in one message.
TEST(LeftOutFilesWarningTest, CountsTheFilesAndNamesThemByReasonALongListShortened) {
    std::vector<LeftOutFile> manyListed;
    // 25 listed names: the warning shows the first ten and counts the other 15.
    for (int i = 1; i <= 25; ++i) {
        manyListed.push_back(
            {"C:\\Content\\page" + std::to_string(i) + ".htm", ContentFileObstacle::NameListed});
    }
    std::string sFirstTen;
    for (int i = 1; i <= 10; ++i) {
        sFirstTen += "\r\n    page" + std::to_string(i) + ".htm";
    }
    const std::string sListedHeading = "A file with the same name is already in the list:";
    const std::string sUnfitHeading =
        "Screen savers are installed on Windows, and these names cannot be in a package: rename "
        "the files and add them again.";
    // Each warning starts with the count, and then gives the already-listed group before the unfit
    // group whatever the input order; names are bare and indented four spaces, and a list with
    // nothing in it gives no warning.
    const struct {
        const char* name;
        std::vector<LeftOutFile> leftOut;
        std::string warning;
    } rows[] = {
        {"none", {}, ""},
        {"two already listed",
         {{"D:\\Other\\index.htm", ContentFileObstacle::NameListed},
          {"D:\\Other\\MOON.PNG", ContentFileObstacle::NameListed}},
         "2 files were not added.\r\n\r\n" + sListedHeading + "\r\n    index.htm\r\n    MOON.PNG"},
        {"25 already listed", manyListed,
         "25 files were not added.\r\n\r\n" + sListedHeading + sFirstTen + "\r\n    and 15 more"},
        {"one of each reason",
         {{"D:\\Other\\what?.htm", ContentFileObstacle::NameUnfit},
          {"D:\\Other\\index.htm", ContentFileObstacle::NameListed}},
         "2 files were not added.\r\n\r\n" + sListedHeading + "\r\n    index.htm\r\n\r\n" +
             sUnfitHeading +
             "\r\n    what?.htm: its name holds the character \"?\", which Windows does not allow "
             "in file names"},
    };
    for (const auto& row : rows) {
        EXPECT_EQ(LeftOutFilesWarning(row.leftOut), row.warning) << row.name;
    }
}

TEST(ContentListFullWarningTest, SaysHowManyWereLeftOutAndWhatToDo) {
    // The list's limit of 32767 appears in the text, with the number of files left out.
    EXPECT_EQ(ContentListFullWarning(3),
              "The list is full: it holds at most 32767 files, so the last 3 file(s) you chose "
              "were not added.  "
              "Remove files you do not need, then add the others again.");
}

TEST(ContentNameIndexTest, HtmlNamesInAlphabeticalOrderWithoutRegardToCase) {
    // The expected names include "notes.htm.txt" but not "logo.gif"; they are sorted ignoring case
    // (the non-ASCII name falls between "about.Htm" and "INDEX.HTM"), and "gone.htm" is removed
    // under another case.
    ContentNameIndex listed;
    for (const char* sPath :
         {"C:\\c\\page.html", "C:\\c\\logo.gif", "\\\\server\\share\\notes.htm.txt",
          "C:\\c\\INDEX.HTM", "C:\\c\\about.Htm", "C:\\c\\gone.htm",
          "C:\\c\\\xC3\x89"
          "clair.htm",
          "C:\\c\\zebra.htm"}) {
        listed.Add(sPath);
    }
    listed.Remove("C:\\c\\GONE.htm");
    EXPECT_EQ(listed.HtmlFileNames(),
              (std::vector<std::string>{"about.Htm",
                                        "\xC3\x89"
                                        "clair.htm",
                                        "INDEX.HTM", "notes.htm.txt", "page.html", "zebra.htm"}));
}

}  // namespace
}  // namespace glimforge
