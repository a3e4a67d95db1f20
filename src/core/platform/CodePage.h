#pragma once

#include <optional>
#include <string>

namespace glimforge {

// The package's INI files are 8-bit text: Windows-1252 here, the ANSI code page on
// Windows. A character the code page cannot hold has no place in them.

// The number of the code page, as the package's setup list names it for the setup program.
unsigned PackageCodePage();

// The UTF-8 text in the code page; nothing when a character cannot be held.
std::optional<std::string> ToCodePage(const std::string& sUtf8);

// The code page text as UTF-8.
std::string FromCodePage(const std::string& sBytes);

// The first character of the UTF-8 text that the code page cannot hold, so that a
// refusal can name it; empty when the code page holds them all.
std::string FirstCharacterOutsideCodePage(const std::string& sText);

}  // namespace glimforge
