/*
 * Tests whether a content file may be added: ContentFileRefusal is run against a ContentNameIndex
 * that already lists two files. A listed name is refused whatever the folder or letter case. A
 * removed name is free again. Names Windows cannot hold are refused with a message that starts
 * with the path, gives the reason and asks for a rename.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "core/checks/ContentPageCheck.h"

namespace glimforge {
namespace {

class ContentFileRefusalTest : public ::testing::Test {
protected:
    // The second listed name begins with a capital beyond ASCII, so case folding past ASCII can be
    // tried.
    ContentFileRefusalTest() {
        for (const char* sPath : {"C:\\Content\\index.htm", "C:\\Content\\Night Sky\\Ärger.gif"}) {
            listed.Add(sPath);
        }
    }

    ContentNameIndex listed;
};

// What Add tells of the file; empty when it joins the list.
std::string RefusalOf(const std::string& sPath, const ContentNameIndex& listed) {
    // Every refusal here must carry the ContentFileRefused id; only the text is returned for
    // comparison.
    const std::optional<Refusal> refusal = ContentFileRefusal(sPath, listed);
    if (refusal) {
        EXPECT_EQ(refusal->id, MessageId::ContentFileRefused);
    }
    return refusal ? refusal->message : "";
}

// The duplicate message quotes the new file's name as given, e.g. "INDEX.HTM", not the listed
// spelling.
std::string Duplicate(const std::string& sName) {
    return "A file with the name " + sName + " already exists.  This file cannot be added.";
}

struct RefusalRow {
    const char* path;
    std::string refusal;  // empty: the file may join the list
};

TEST_F(ContentFileRefusalTest, SecondFileOfTheSameNameIsRefused) {
    const RefusalRow rows[] = {
        {"D:\\Other\\index.htm", Duplicate("index.htm")},          // another folder
        {"C:\\Content\\INDEX.HTM", Duplicate("INDEX.HTM")},        // other letter case
        {"\\\\server\\share\\ärger.GIF", Duplicate("ärger.GIF")},  // case beyond ASCII
        {"C:\\Content\\index.html", ""},
        {"C:\\Content\\stars.gif", ""},
    };
    for (const RefusalRow& row : rows) {
        EXPECT_EQ(RefusalOf(row.path, listed), row.refusal) << row.path;
    }
}

TEST_F(ContentFileRefusalTest, RemovedNameIsFreeAgainAndOthersStay) {
    listed.Remove("D:\\Elsewhere\\INDEX.htm");  // by name, whatever the folder and case
    EXPECT_EQ(RefusalOf("C:\\Content\\index.htm", listed), "");
    // Only index.htm was removed, so ärger.gif stays listed and is still refused from another
    // folder.
    EXPECT_FALSE(RefusalOf("D:\\Other\\ärger.gif", listed).empty());
}

// A name Windows cannot hold would make a package that cannot install.
TEST_F(ContentFileRefusalTest, NameWindowsCannotHoldIsRefusedWithTheReason) {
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
    // Each refusal must begin with the quoted full path and "cannot be added, because its name",
    // hold the row's reason, and ask for a rename.
    for (const auto& [path, reason] : rows) {
        const std::string sRefusal = RefusalOf(path, listed);
        EXPECT_EQ(
            sRefusal.rfind(
                std::string("The file \"") + path + "\" cannot be added, because its name ", 0),
            0u)
            << sRefusal;
        EXPECT_NE(sRefusal.find(reason), std::string::npos) << sRefusal;
        EXPECT_NE(sRefusal.find("rename the file and add it again"), std::string::npos) << sRefusal;
    }
}

}  // namespace
}  // namespace glimforge
