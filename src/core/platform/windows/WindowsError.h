#pragma once

#include <string>

namespace glimforge {

// The wording of a Windows error number, as GetLastError gives it, in the form of
// ErrnoText: "Access is denied".
std::string WindowsErrorText(unsigned long iNumber);

}  // namespace glimforge
