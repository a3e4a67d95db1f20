#pragma once

#include <string>

namespace glimforge {

// Markup's own letters and blanks: tag and attribute names, character set labels and
// CSS keywords are ASCII, compared without regard to case, and separated by HTML's
// five white space characters.

bool IsMarkupSpace(char character);
char LowerAscii(char character);
std::string LowerAscii(std::string sText);

// The value of a hexadecimal digit in either case; -1 for any other character.
int HexDigitValue(char character);

// The text without the white space around it.
std::string TrimMarkupSpace(const std::string& sText);

}  // namespace glimforge
