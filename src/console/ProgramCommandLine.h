#pragma once

#include <string>
#include <string_view>

namespace glimforge {

// What follows the program's name on a Windows command line, exactly as typed: the
// name ends where CommandLineToArgvW ends it (at the closing double quote of a quoted
// name, at the first blank or tab otherwise), so that the arguments read the same to
// any program given this text after its own name.
std::wstring_view ArgumentsText(std::wstring_view sCommandLine);

// The command line that starts sProgram with the arguments of sCommandLine.
std::wstring ProgramCommandLine(const std::wstring& sProgram, std::wstring_view sCommandLine);

}  // namespace glimforge
