#pragma once

#include <string>
#include <string_view>

namespace glimforge {

// References longer than any path can be (see kLongestReference): kept only that far, and
// shown shorter still.

// The longest start of the UTF-8 text of at most iMost bytes that cuts no character.
std::string_view Utf8Start(std::string_view text, size_t iMost);

// Cuts the reference to kLongestReference bytes; true when it was longer.
bool CutToLongestReference(std::string& sReference);

// The start of a cut reference, as a finding shows it: "aaaa…".
std::string ShownStartOf(const std::string& sReference);

}  // namespace glimforge
