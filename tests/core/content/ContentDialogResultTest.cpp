/*
 * Checks PathsFromDialogResult, which splits what the Windows open-file dialog hands back. A
 * single path comes back whole. A folder followed by NUL-separated names gives folder, separator
 * and name for each, in the order given; trailing NULs add nothing and an empty result gives no
 * paths.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/content/DialogResult.h"

namespace glimforge {
namespace {

using namespace std::string_literals;  // "..."s keeps the NULs inside the text

struct ResultRow {
    const char* name;
    std::string result;  // as the Windows open-file dialog hands it back
    std::vector<std::string> paths;
};

TEST(ContentDialogResultTest, PathsInTheOrderChosen) {
    // A bare name without NULs is passed through unchanged, and a network folder gains its
    // separator the same way a drive folder does.
    const ResultRow rows[] = {
        {"one file", "C:\\Content\\index.htm", {"C:\\Content\\index.htm"}},
        {"three files in a folder",
         "C:\\Content\\Night Sky\0index.htm\0stars.gif\0chime.wav"s,
         {"C:\\Content\\Night Sky\\index.htm", "C:\\Content\\Night Sky\\stars.gif",
          "C:\\Content\\Night Sky\\chime.wav"}},
        {"ending in NUL", "C:\\Content\0index.htm\0stars.gif\0"s,
         {"C:\\Content\\index.htm", "C:\\Content\\stars.gif"}},
        {"ending in two NULs", "C:\\Content\0index.htm\0stars.gif\0\0"s,
         {"C:\\Content\\index.htm", "C:\\Content\\stars.gif"}},
        {"network path", "\\\\server\\share\\night sky\\index.htm", {"\\\\server\\share\\night sky\\index.htm"}},
        {"network folder, two files", "\\\\server\\share\0a.htm\0b.htm"s,
         {"\\\\server\\share\\a.htm", "\\\\server\\share\\b.htm"}},
        {"bare name", "index.htm", {"index.htm"}},
        {"nothing", "", {}},
    };
    for (const ResultRow& row : rows) {
        EXPECT_EQ(PathsFromDialogResult(row.result), row.paths) << row.name;
    }
}

}  // namespace
}  // namespace glimforge
