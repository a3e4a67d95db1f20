/*
 * Tests three text helpers: a case-blind comparison that folds letters beyond ASCII, trimming of
 * space characters at both ends, and taking the last component of a path.
 */
#include <gtest/gtest.h>

#include "core/content/FileNameOnly.h"
#include "core/platform/Text.h"

namespace glimforge {
namespace {

struct CaseRow {
    const char* left;
    const char* right;
    bool equal;
};

TEST(TextTest, EqualsIgnoreCaseBeyondAscii) {
    // Bytes that are not UTF-8 compare as themselves: the ASCII letter still folds, while two
    // different stray bytes stay unequal.
    const CaseRow rows[] = {
        {"INDEX.HTM", "index.htm", true},
        {"Ärger.htm", "äRGER.HTM", true},       // Latin-1
        {"ŁÓDŹ.gif", "łódź.GIF", true},         // Latin Extended-A
        {"ΣΕΛΗΝΗ.htm", "σεληνη.htm", true},     // Greek
        {"НОЧЬ.htm", "ночь.htm", true},         // Cyrillic
        {"index.htm", "index.html", false},
        {"a\xFF", "A\xFF", true},               // not UTF-8: the byte stands for itself
        {"a\xFF", "a\xFE", false},
    };
    for (const CaseRow& row : rows) {
        EXPECT_EQ(EqualsIgnoreCase(row.left, row.right), row.equal) << row.left << " / " << row.right;
    }
}

TEST(TextTest, TrimBlanksRemovesSpacesOnly) {
    EXPECT_EQ(TrimSpaces("  Night Sky  "), "Night Sky");
    EXPECT_EQ(TrimSpaces("      "), "");
    // Tabs are not spaces here, so nothing is removed.
    EXPECT_EQ(TrimSpaces("\tname\t"), "\tname\t");
}

TEST(FileNameOnlyTest, LastComponent) {
    // Backslash splits components in every build. The forward-slash rows run only outside Windows,
    // and the mixed row shows that a backslash still splits there. A path that ends in a separator
    // has an empty last component.
    const std::pair<const char*, const char*> rows[] = {
        {"index.htm", "index.htm"},
        {"C:\\Content\\Night Sky\\index.htm", "index.htm"},
        {"\\\\server\\share\\stars.gif", "stars.gif"},
        {"C:\\Content\\", ""},
        {"", ""},
#ifndef _WIN32
        {"/home/author/night sky/index.htm", "index.htm"},
        {"/home/author/mixed\\name.htm", "name.htm"},
#endif
    };
    for (const auto& [path, name] : rows) {
        EXPECT_EQ(FileNameOnly(path), name) << path;
    }
}

}  // namespace
}  // namespace glimforge
