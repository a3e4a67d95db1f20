/*
 * Checks StartupEntryProblem: an entry is accepted if it is a URL (even "://" alone, with no
 * content files) or if it equals a listed file's bare name, ignoring letter case. Full paths,
 * trailing blanks, unlisted names and empty entries all get the one fixed refusal.
 */
#include <gtest/gtest.h>

#include "core/checks/StartupEntry.h"

namespace glimforge {
namespace {

const char* const kRefusal =
    "The startup file/url field must contain a filename from the list of files within your screen saver or it "
    "must contain a valid URL.";

struct StartupCase {
    const char* name;
    const char* entry;
    std::vector<std::string> contentFiles;
    bool accepted;
};

TEST(StartupEntryTest, NeedsAListedFileNameOrAUrl) {
    const std::vector<std::string> files = {"C:\\Stars\\index.htm", "C:\\Stars\\Sky.HTM"};
    const StartupCase cases[] = {
        {"url without content files", "http://example.com/stars/", {}, true},
        {"bare url marker", "://", {}, true},
        {"listed name", "index.htm", files, true},
        {"listed name in other capitals", "sky.htm", files, true},
#ifndef _WIN32
        {"name of a path of this platform", "page.htm", {"/home/author/stars/PAGE.htm"}, true},
#endif
        {"full path of a listed file", "C:\\Stars\\index.htm", files, false},
        {"listed name with a trailing blank", "index.htm ", files, false},
        {"name not listed", "other.htm", files, false},
        {"empty with content files", "", files, false},
        {"empty without content files", "", {}, false},
    };
    for (const StartupCase& row : cases) {
        EXPECT_EQ(StartupEntryProblem(row.entry, row.contentFiles), row.accepted ? "" : kRefusal) << row.name;
    }
}

}  // namespace
}  // namespace glimforge
