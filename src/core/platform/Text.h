#pragma once

#include <string>

namespace glimforge {

// The text in double quotes, as messages name a path, a field or an answer.
std::string Quoted(const std::string& sText);

// The text without leading and trailing blanks (spaces); tabs and other characters stay.
std::string TrimSpaces(const std::string& sText);

// True when the text holds no characters at all; a text of spaces is not blank.
inline bool IsBlank(const std::string& sText) {
    return sText.empty();
}

// A form of the UTF-8 text in which letters that differ only in case are equal,
// beyond ASCII too, as the file system of the package's users compares names.
std::string FoldCase(const std::string& sText);

bool EqualsIgnoreCase(const std::string& sLeft, const std::string& sRight);
bool EndsWithIgnoreCase(const std::string& sText, const std::string& sEnd);

}  // namespace glimforge
