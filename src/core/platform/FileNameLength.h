#pragma once

#include <string>

namespace glimforge {

// Why this system cannot hold a file of the name (UTF-8), as a phrase that follows "it":
// "is 291 bytes long, but a file name here holds at most 255"; empty when it can. Both
// systems hold 255 units of their own form of a name: bytes here, UTF-16 code units on
// Windows.
std::string FileNameLengthProblem(const std::string& sName);

}  // namespace glimforge
