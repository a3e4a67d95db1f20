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

std::string Duplicate(const std::string& sName) {
    return "A file with the name " + sName + " already exists.  This file cannot be added.";
}

struct RefusalRow {
    const char* path;
    std::string refusal;  // empty: the file may join the list
};

TEST_F(ContentFileRuleTest, SecondFileOfTheSameNameIsRefused) {
    const RefusalRow rows[] = {
        {"D:\\Other\\index.htm", Duplicate("index.htm")},          // another folder
        {"C:\\Content\\INDEX.HTM", Duplicate("INDEX.HTM")},        // other letter case
        {"\\\\server\\share\\ärger.GIF", Duplicate("ärger.GIF")},  // case beyond ASCII
        {"C:\\Content\\index.html", ""},
        {"C:\\Content\\stars.gif", ""},
    };
    for (const RefusalRow& row : rows) {
        EXPECT_EQ(ContentFileRefusal(row.path, listed), row.refusal) << row.path;
    }
}

TEST_F(ContentFileRuleTest, RemovedNameIsFreeAgainAndOthersStay) {
    listed.Remove("D:\\Elsewhere\\INDEX.htm");  // by name, whatever the folder and case
    EXPECT_EQ(ContentFileRefusal("C:\\Content\\index.htm", listed), "");
    EXPECT_FALSE(ContentFileRefusal("D:\\Other\\ärger.gif", listed).empty());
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
        const std::string sRefusal = ContentFileRefusal(path, listed);
        EXPECT_EQ(
            sRefusal.rfind(
                std::string("The file \"") + path + "\" cannot be added, because its name ", 0),
            0u)
            << sRefusal;
        EXPECT_NE(sRefusal.find(reason), std::string::npos) << sRefusal;
        EXPECT_NE(sRefusal.find("rename the file and add it again"), std::string::npos) << sRefusal;
    }
}

TEST(ContentListFullWarningTest, SaysHowManyWereLeftOutAndWhatToDo) {
    EXPECT_EQ(ContentListFullWarning(3),
              "The list is full: it holds at most 32767 files, so the last 3 file(s) you chose "
              "were not added.  "
              "Remove files you do not need, then add the others again.");
}

TEST(ContentNameIndexTest, HtmlNamesInAlphabeticalOrderWithoutRegardToCase) {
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
