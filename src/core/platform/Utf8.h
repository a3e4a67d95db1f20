#pragma once

#include <string>

namespace glimforge {

// Texts travel through the system as UTF-8, while the package's files count one
// byte a character. These read and write UTF-8 sequences and step through a text
// by characters, not bytes.

// Reads the sequence at sText[iPosition] and moves past it; false, without moving,
// when the bytes there are not a sequence.
bool ReadCodePoint(const std::string& sText, size_t& iPosition, char32_t& point);

// True when the whole text is well-formed UTF-8.
bool IsUtf8(const std::string& sText);

void AppendUtf8(std::string& sText, char32_t point);

// Where the character after the one starting at iPosition starts (the text's size at its end).
size_t NextCharacterStart(const std::string& sText, size_t iPosition);

size_t CharacterCount(const std::string& sText);

}  // namespace glimforge
