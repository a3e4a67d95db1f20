/*
 * Tests how the arguments Windows gives a screen saver are read. One table holds accepted argument
 * lists with the mode and window each must yield. Another holds refused lists with the part the
 * failure must quote. A last test splits a raw command line and drops the program's own path.
 * Windows are compared as numbers cast to HWND.
 */
#include "logic/ScreenSaverArguments.h"

#include <gtest/gtest.h>

namespace glimvane {
namespace {

// Turns the number written in the arguments into the handle a case expects, so 1234 becomes the
// HWND with value 1234; it is never a real window.
HWND Window(UINT_PTR iNumber) {
    return reinterpret_cast<HWND>(iNumber);
}

struct UnderstoodCase {
    const char* name;
    std::vector<std::wstring> arguments;
    ScreenSaverMode mode;
    HWND window;
};

TEST(ScreenSaverArgumentsTest, TakesWhatWindowsPasses) {
    // Letters count in either case, after a slash or a dash, and the window may follow a colon or
    // come as the next argument. No arguments at all means the settings with no owner, and after
    // /a a following number still leaves the window nullptr.
    const UnderstoodCase cases[] = {
        {"none is the settings", {}, ScreenSaverMode::Configure, nullptr},
        {"show", {L"/s"}, ScreenSaverMode::Show, nullptr},
        {"show in capitals with a dash", {L"-S"}, ScreenSaverMode::Show, nullptr},
        {"preview with the window apart", {L"/p", L"1234"}, ScreenSaverMode::Preview, Window(1234)},
        {"preview with a colon", {L"/P:65552"}, ScreenSaverMode::Preview, Window(65552)},
        {"settings alone", {L"/c"}, ScreenSaverMode::Configure, nullptr},
        {"settings with an owner", {L"/c:5678"}, ScreenSaverMode::Configure, Window(5678)},
        {"settings with the owner apart", {L"/C", L"5678"}, ScreenSaverMode::Configure, Window(5678)},
        {"password change", {L"/a"}, ScreenSaverMode::ChangePassword, nullptr},
        {"password change with a window", {L"/a", L"42"}, ScreenSaverMode::ChangePassword, nullptr},
    };
    for (const UnderstoodCase& test : cases) {
        SCOPED_TRACE(test.name);
        const ArgumentsReading reading = ReadScreenSaverArguments(test.arguments);
        // ASSERT ends the whole test at the first refused case, printing the failure narrowed one
        // character at a time.
        ASSERT_TRUE(reading.bUnderstood) << std::string(reading.sFailure.begin(), reading.sFailure.end());
        EXPECT_EQ(reading.arguments.mode, test.mode);
        EXPECT_EQ(reading.arguments.window, test.window);
    }
}

struct RefusedCase {
    const char* name;
    std::vector<std::wstring> arguments;
    std::wstring named;  // what the failure names
};

TEST(ScreenSaverArgumentsTest, RefusesWhatNoScreenSaverTakes) {
    // A failure must quote the offending argument in double quotes, except a missing window, where
    // it names /p. Window 0, a number past 64 bits, trailing letters, a colon after /s and any
    // argument left over are all refused.
    const RefusedCase cases[] = {
        {"an unknown letter", {L"/x"}, L"\"/x\""},
        {"no slash", {L"s"}, L"\"s\""},
        {"a word", {L"/show"}, L"\"/show\""},
        {"a preview without its window", {L"/p"}, L"/p needs"},
        {"a window that is no number", {L"/p", L"abc"}, L"\"abc\""},
        {"window zero", {L"/p:0"}, L"\"0\""},
        {"a window beyond 64 bits", {L"/p", L"99999999999999999999"}, L"\"99999999999999999999\""},
        {"a number with letters", {L"/c:12x"}, L"\"12x\""},
        {"show with a colon", {L"/s:1"}, L"\"/s:1\""},
        {"one argument too many", {L"/s", L"extra"}, L"\"extra\""},
        {"one too many after the window", {L"/p", L"12", L"13"}, L"\"13\""},
    };
    for (const RefusedCase& test : cases) {
        SCOPED_TRACE(test.name);
        const ArgumentsReading reading = ReadScreenSaverArguments(test.arguments);
        EXPECT_FALSE(reading.bUnderstood);
        // Prints the failure text when the expected part is not in it.
        EXPECT_NE(reading.sFailure.find(test.named), std::wstring::npos)
            << std::string(reading.sFailure.begin(), reading.sFailure.end());
    }
}

// The program path is dropped whether it is quoted with spaces or short and unquoted, and a line
// holding only the program gives no arguments.
TEST(ScreenSaverArgumentsTest, SplitsTheCommandLineAfterTheProgram) {
    EXPECT_EQ(ArgumentsOfCommandLine(L"\"C:\\Windows\\System32\\Night Sky.scr\" /p 1234"),
              (std::vector<std::wstring>{L"/p", L"1234"}));
    EXPECT_EQ(ArgumentsOfCommandLine(L"C:\\WINDOWS\\SYSTEM32\\NIGHTS~1.SCR /s"), (std::vector<std::wstring>{L"/s"}));
    EXPECT_TRUE(ArgumentsOfCommandLine(L"\"C:\\Windows\\System32\\Night Sky.scr\"").empty());
}

}  // namespace
}  // namespace glimvane
