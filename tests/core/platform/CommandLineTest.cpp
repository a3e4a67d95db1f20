/*
 * Checks that QuotedCommandLine wraps a path containing spaces in double quotes as one whole, and
 * that IsWindowsProgram goes only by a final .exe extension in any case.
 */
#include <gtest/gtest.h>

#include "core/platform/CommandLine.h"

namespace glimforge {
namespace {

TEST(CommandLineTest, QuotesThePathWholeWithNoArguments) {
    EXPECT_EQ(QuotedCommandLine("C:\\My Screen Savers\\Night Sky\\Setup.exe"),
              "\"C:\\My Screen Savers\\Night Sky\\Setup.exe\"");
}

// A path counts only when .exe is its last extension and a name stands before it, so
// "Setup.exe.txt", "Setupexe" and ".exe" alone are not programs.
TEST(CommandLineTest, WindowsProgramsByTheirExtensionInAnyCase) {
    const std::pair<const char*, bool> rows[] = {
        {"/home/author/Night Sky/Setup.exe", true},
        {"C:\\Packages\\SETUP.EXE", true},
        {"/home/author/setup.Exe", true},
        {"/home/author/Setup.exe.txt", false},
        {"/home/author/setup.sh", false},
        {"/home/author/Setupexe", false},
        {".exe", false},  // a hidden file with no name before the extension
    };
    for (const auto& [path, windows] : rows) {
        EXPECT_EQ(IsWindowsProgram(path), windows) << path;
    }
}

}  // namespace
}  // namespace glimforge
