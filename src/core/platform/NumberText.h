#pragma once

#include <optional>
#include <string>

namespace glimforge {

// A box's text read as a number and written back as text, as the screen saver
// reads its window sizes: blanks, tabs and line feeds anywhere are ignored, the
// longest leading decimal number counts (sign, digits with one decimal point,
// exponent), and a text without one gives 0. The number is written in its
// shortest form of at most 15 significant digits, a fraction with the locale's
// decimal separator. A number too small for a double is 0; one beyond its range is a Failure.
std::string NumberText(const std::string& sTyped, const std::string& sDecimalSeparator);

// The number NumberText writes for the box's text; nothing when it is beyond a double.
std::optional<double> NumberOfText(const std::string& sTyped);

// Why NumberText cannot write the box's text, as the message the author is shown (its
// number is beyond what a window size can be); empty when it can.
std::string NumberTextProblem(const std::string& sTyped);

}  // namespace glimforge
