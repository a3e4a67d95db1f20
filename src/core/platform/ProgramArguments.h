#pragma once

#include <string>
#include <vector>

namespace glimforge {

// The program's arguments after its own name, as UTF-8 texts. On Windows they are
// taken from the wide command line, since main's 8-bit ones lose what the ANSI code
// page cannot hold.
std::vector<std::string> ProgramArguments(int argc, char* argv[]);

}  // namespace glimforge
