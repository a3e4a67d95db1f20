#pragma once

#include <string>
#include <vector>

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

// The texts joined by ", " for a message: the first iMost of them, then "and N more".
std::string ListedNames(const std::vector<std::string>& names, size_t iMost);
// The same, each in double quotes.
std::string QuotedNames(const std::vector<std::string>& names, size_t iMost);

// The first control character of the text (a byte below 32, or DEL), named for a
// message: "a line feed (LF)", "a NUL character", ...; empty when it holds none.
// A line break in an INI value would start a line of its own, and a NUL ends a path
// where the system reads it.
std::string FirstControlCharacter(const std::string& sText);

// The text with each control character shown by its name in angle brackets ("<LF>",
// "<NUL>", "<U+001B>"), so that a message can quote it: a NUL would end the message
// there and a line break would break it.
std::string WithControlsShown(const std::string& sText);

}  // namespace glimforge
