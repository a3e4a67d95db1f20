#pragma once

#include <string>

namespace glimforge {

// The command line that starts a program by its path alone, with no arguments: the
// path in double quotes, so that blanks in it do not split it into arguments.
std::string QuotedCommandLine(const std::string& sProgramPath);

// True for a Windows program, a file whose name ends in ".exe" in any case; on
// another system it runs only under Wine.
bool IsWindowsProgram(const std::string& sProgramPath);

}  // namespace glimforge
