#pragma once

#include <string>

namespace glimforge {

// Packages are installed on Windows, so every name that becomes a file there must
// be one Windows can hold. Says why the name cannot be a Windows file name, as a
// phrase that follows "its name" (e.g. "holds the character \"*\""); empty when it can.
std::string WindowsFileNameProblem(const std::string& sName);

}  // namespace glimforge
