#include <gtest/gtest.h>

#include "core/platform/CodePage.h"
#include "core/platform/WindowsFileName.h"

namespace glimforge {
namespace {

TEST(CodePageTest, HoldsWindows1252AndRefusesTheRest) {
#ifndef _WIN32  // the ANSI code page of a Windows machine is that machine's
    EXPECT_EQ(ToCodePage("Caf\xC3\xA9 \xE2\x82\xAC"), std::optional<std::string>("Caf\xE9 \x80"));
    EXPECT_EQ(FromCodePage("Caf\xE9 \x80"), "Caf\xC3\xA9 \xE2\x82\xAC");
    EXPECT_EQ(ToCodePage(FromCodePage("\x81\x8D\x8F\x90\x9D")), std::optional<std::string>("\x81\x8D\x8F\x90\x9D"));
#endif
    EXPECT_EQ(ToCodePage("plain ASCII"), std::optional<std::string>("plain ASCII"));
    EXPECT_EQ(ToCodePage("\xE6\x98\x9F"), std::nullopt);  // a CJK character
    EXPECT_EQ(ToCodePage("\xC3"), std::nullopt);          // cut-off UTF-8
}

TEST(WindowsFileNameTest, RefusesWhatWindowsCannotHold) {
    const std::pair<const char*, const char*> rows[] = {
        {"Night Sky", ""},
        {"index.htm", ""},
        {"Console.htm", ""},
        {"COM10.txt", ""},
        {"a*b", "holds the character \"*\""},
        {"a/b", "holds the character \"/\""},
        {"a\\b", "holds the character \"\\\""},
        {"what?", "holds the character \"?\""},
        {"tab\there", "holds a control character"},
        {"name.", "ends in a dot"},
        {"name ", "ends in a blank"},
        {"con", "is \"con\", a name Windows reserves"},
        {"LPT1.htm", "is \"LPT1\", a name Windows reserves"},
        {"Nul.txt", "is \"Nul\", a name Windows reserves"},
    };
    for (const auto& [name, problem] : rows) {
        EXPECT_EQ(WindowsFileNameProblem(name).rfind(problem, 0), 0u)
            << name << ": " << WindowsFileNameProblem(name);
        EXPECT_EQ(WindowsFileNameProblem(name).empty(), *problem == '\0') << name;
    }
}

}  // namespace
}  // namespace glimforge
