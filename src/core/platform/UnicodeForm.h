#pragma once

#include <string>

namespace glimforge {

// The Unicode form other than UTF-8 that a text file's bytes are in, as a phrase:
// "UTF-16 (little-endian, with a byte-order mark)". Told by the byte-order mark, or without
// one by the zero bytes that the form gives a first character of ASCII, as a JSON or
// markup file begins. Empty for UTF-8, with or without its mark, and for other bytes.
std::string WideUnicodeForm(const std::string& bytes);

}  // namespace glimforge
