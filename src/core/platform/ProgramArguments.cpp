/*
 * Gives the program's arguments without its name: on Windows parsed from the wide command line and
 * turned into UTF-8, elsewhere copied from argv.
 */
#include "core/platform/ProgramArguments.h"

#ifdef _WIN32
#include <windows.h>

#include <shellapi.h>  // needs windows.h before it

#include "core/platform/NativePath.h"
#endif

namespace glimforge {

#ifdef _WIN32

std::vector<std::string> ProgramArguments(int, char*[]) {
    int iCount = 0;
    wchar_t** wideArguments = CommandLineToArgvW(GetCommandLineW(), &iCount);
    std::vector<std::string> arguments;
    // Index 0 is the program's name; a null result from the parse leaves the list empty.
    for (int i = 1; wideArguments && i < iCount; ++i) {
        arguments.push_back(FromNativePath(std::filesystem::path(wideArguments[i])));
    }
    LocalFree(wideArguments);
    return arguments;
}

#else

std::vector<std::string> ProgramArguments(int argc, char* argv[]) {
    return std::vector<std::string>(argv + 1, argv + argc);
}

#endif

}  // namespace glimforge
