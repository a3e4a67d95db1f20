#pragma once

#include <string>

namespace glimforge {

// The decimal separator of the user's locale. The window's Finish and the build
// without a window both take it from here, so that their packages are the same.
std::string DecimalSeparator();

}  // namespace glimforge
