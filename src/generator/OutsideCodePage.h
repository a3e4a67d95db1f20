#pragma once

#include <string>

namespace glimforge {

// The first character of the UTF-8 text that the package's 8-bit code page cannot
// hold, so that a refusal can name it; empty when the code page holds them all.
std::string FirstCharacterOutsideCodePage(const std::string& sText);

}  // namespace glimforge
