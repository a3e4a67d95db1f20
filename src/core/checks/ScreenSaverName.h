#pragma once

#include <cstddef>
#include <string>

namespace glimforge {

// The fewest characters a screen saver name may have.
constexpr std::size_t kShortestScreenSaverName = 6;

// The most characters the name box takes.
constexpr std::size_t kLongestScreenSaverName = 250;

// Page 1's check is CheckNamePage (PageChecks.h). The name becomes file names in the
// package and on the installed machine ("name.scr", "name.ini") and text in the package's
// 8-bit files, so it must suit all of them.

}  // namespace glimforge
