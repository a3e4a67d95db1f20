#pragma once

#include <string>

namespace glimforge {

// Texts travel as UTF-8, while the package's files count one byte a character.
// These step through a text by characters, not bytes.

// Where the character after the one starting at iPosition starts (the text's
// size at its end).
size_t NextCharacterStart(const std::string& sText, size_t iPosition);

// The number of characters of the text.
size_t CharacterCount(const std::string& sText);

}  // namespace glimforge
