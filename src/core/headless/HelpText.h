#pragma once

#include <string>

namespace glimforge {

// What "glimforge --help" prints: every way to start the program, and the exit codes.
std::string HelpText();

}  // namespace glimforge
