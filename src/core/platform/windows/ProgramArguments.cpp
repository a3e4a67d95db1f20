/*
 * Builds the arguments from the UTF-16 command line instead of argv, so characters outside the
 * ANSI code page survive; argument 0, the program itself, is left out.
 */
#include "core/platform/ProgramArguments.h"

#include <windows.h>

#include <shellapi.h>  // needs windows.h before it

#include "core/platform/NativePath.h"

namespace glimforge {

std::vector<std::string> ProgramArguments(int, char*[]) {
    int iCount = 0;
    wchar_t** wideArguments = CommandLineToArgvW(GetCommandLineW(), &iCount);
    std::vector<std::string> arguments;
    for (int i = 1; wideArguments && i < iCount; ++i) {
        arguments.push_back(FromNativePath(std::filesystem::path(wideArguments[i])));
    }
    LocalFree(wideArguments);
    return arguments;
}

}  // namespace glimforge
