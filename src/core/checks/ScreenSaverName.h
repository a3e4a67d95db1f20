#pragma once

#include <cstddef>
#include <string>

namespace glimforge {

// The fewest characters a screen saver name may have.
constexpr std::size_t kShortestScreenSaverName = 6;

// The most characters the name box takes.
constexpr std::size_t kLongestScreenSaverName = 250;

// Why the typed name, without its leading and trailing blanks, cannot name the
// screen saver, as the message the author is shown; empty when it can. The name
// becomes file names in the package and on the installed machine ("name.scr",
// "name.ini") and text in the package's 8-bit files, so it must suit all of them.
std::string ScreenSaverNameProblem(const std::string& sTypedName);

}  // namespace glimforge
