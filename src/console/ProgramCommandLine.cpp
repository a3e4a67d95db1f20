/*
 * Splits a Windows command line just after the program's name and puts another program's quoted
 * path in front of the rest, so that the started program reads the same arguments.
 */
#include "console/ProgramCommandLine.h"

namespace glimforge {

std::wstring_view ArgumentsText(std::wstring_view sCommandLine) {
    std::size_t iEnd = 0;
    if (!sCommandLine.empty() && sCommandLine[0] == L'"') {
        const std::size_t iClosing = sCommandLine.find(L'"', 1);
        iEnd = iClosing == std::wstring_view::npos ? sCommandLine.size() : iClosing + 1;
    } else {
        iEnd = sCommandLine.find_first_of(L" \t");
        if (iEnd == std::wstring_view::npos) {
            iEnd = sCommandLine.size();
        }
    }
    // The rest keeps its leading blank, if any; a line holding only the name gives empty text, so
    // the quoted path then stands alone.
    return sCommandLine.substr(iEnd);
}

std::wstring ProgramCommandLine(const std::wstring& sProgram, std::wstring_view sCommandLine) {
    // A Windows path holds no double quote, so quoting it is enough.
    std::wstring sLine = L"\"" + sProgram + L"\"";
    sLine += ArgumentsText(sCommandLine);
    return sLine;
}

}  // namespace glimforge
