#pragma once

#include <string>

namespace glimforge {

// The character set that a <meta> element in the page's first 1024 bytes names, in
// lower case: <meta charset="..."> or the charset parameter of <meta http-equiv=
// "Content-Type" content="...">. Browsers look there before they parse, and so does
// the check. Comments are passed over. Empty when the page names none.
std::string DeclaredCharset(const std::string& sBytes);

}  // namespace glimforge
