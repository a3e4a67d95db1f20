#pragma once

#include <string>

namespace glimforge {

// A box's text read as a number and written back as text, as the screen saver
// reads its window sizes: blanks, tabs and line feeds anywhere are ignored, the
// longest leading decimal number counts (sign, digits with one decimal point,
// exponent), and a text without one gives 0. The number is written in its
// shortest form of at most 15 significant digits, a fraction with the locale's
// decimal separator. A number beyond the range of a double is a Failure.
std::string NumberText(const std::string& sTyped, const std::string& sDecimalSeparator);

}  // namespace glimforge
