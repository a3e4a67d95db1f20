#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/content/ContentFileRule.h"

namespace glimforge {
namespace {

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
