/*
 * Checks ArgumentsText and ProgramCommandLine against a table of command lines with quotes, tabs,
 * runs of blanks, unclosed quotes and text beyond ASCII. For each row, the argument text must
 * match exactly. The rebuilt line must be the quoted program path followed by that text. Windows'
 * own CommandLineToArgvW must split the rebuilt line and the original into the same arguments
 * after the name.
 */
#include "console/ProgramCommandLine.h"

#include <windows.h>

#include <shellapi.h>  // needs windows.h before it

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace glimforge {
namespace {

// The arguments after the program's name, as the program reads them.
std::vector<std::wstring> ArgumentsAfterName(const std::wstring& sCommandLine) {
    int iCount = 0;
    wchar_t** arguments = CommandLineToArgvW(sCommandLine.c_str(), &iCount);
    std::vector<std::wstring> result;
    // Index 0 is the program's name, so reading starts at 1; a null result from CommandLineToArgvW
    // leaves the list empty.
    for (int i = 1; arguments && i < iCount; ++i) {
        result.emplace_back(arguments[i]);
    }
    // CommandLineToArgvW returns the array as one block, which LocalFree releases.
    LocalFree(arguments);
    return result;
}

struct CommandLineCase {
    const char* name;
    std::wstring sCommandLine;
    std::wstring sArguments;
};

TEST(ProgramCommandLineTest, PassesTheArgumentsAsTypedAndAsTheProgramReadsThem) {
    const std::wstring sProgram = L"C:\\Program Files\\Glimforge\\glimforge.exe";
    const CommandLineCase cases[] = {
        {"name alone", L"glimforge", L""},
        {"quoted name alone", L"\"glimforge\"", L""},
        {"typed name", L"glimforge --check faulty-sky.answers.json",
         L" --check faulty-sky.answers.json"},
        {"quoted path with blanks", L"\"C:\\My Tools\\glimforge.com\" --check \"my answers.json\"",
         L" --check \"my answers.json\""},
        {"tab after the name", L"glimforge\t--check\ta.json", L"\t--check\ta.json"},
        {"blanks kept as typed", L"glimforge   --build  a.json  ", L"   --build  a.json  "},
        {"argument right after the closing quote", L"\"glimforge\"--help", L"--help"},
        {"quote inside an unquoted name", L"glim\"forge --check\" a.json",
         L" --check\" a.json"},
        {"unclosed quote around the name", L"\"glimforge --check a.json", L""},
        {"quotes, backslashes and an empty argument",
         L"glimforge \"a \\\"quoted\\\" word\" \"C:\\dir with blank\\\\\" \"\" x\\\\\"y z\"",
         L" \"a \\\"quoted\\\" word\" \"C:\\dir with blank\\\\\" \"\" x\\\\\"y z\""},
        {"beyond ASCII", L"glimforge --check \"\u00C9clair \u65E5\u672C.json\" \U0001F319",
         L" --check \"\u00C9clair \u65E5\u672C.json\" \U0001F319"},
    };
    for (const CommandLineCase& row : cases) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(ArgumentsText(row.sCommandLine), row.sArguments);
        const std::wstring sProgramLine = ProgramCommandLine(sProgram, row.sCommandLine);
        // The path is quoted even without blanks, and the argument text follows with nothing
        // added, since it keeps its own leading blank or tab.
        EXPECT_EQ(sProgramLine, L"\"" + sProgram + L"\"" + row.sArguments);
        // This checks meaning rather than spelling: the program must see the same arguments from
        // the new line as from the typed one.
        EXPECT_EQ(ArgumentsAfterName(sProgramLine), ArgumentsAfterName(row.sCommandLine));
    }
}

}  // namespace
}  // namespace glimforge
