#pragma once

#include <string>
#include <string_view>

namespace glimforge {

// The text with its character references (&amp; &#233; &#x2F;) replaced by the characters
// they stand for, as browsers read them. In an attribute value (bInAttribute) a name without
// its semicolon that runs on into a letter, a digit or '=' stays as written, so that
// "page.htm?a=1&copy=2" keeps its "&copy".
std::string DecodeCharacterReferences(std::string_view text, bool bInAttribute);

}  // namespace glimforge
