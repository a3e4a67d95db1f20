#pragma once

#include <string>

namespace glimforge {

// The character set that a <meta> element in the page's first 1024 bytes names, in
// lower case: <meta charset="..."> or the charset parameter of <meta http-equiv=
// "Content-Type" content="...">. Browsers look there before they parse, and so does
// the check. Comments are passed over. Empty when the page names none.
std::string DeclaredCharset(const std::string& sBytes);

// The character set a style sheet names in @charset "..."; at its very start, in lower case,
// as browsers read it; empty when it names none.
std::string DeclaredSheetCharset(const std::string& sBytes);

// The encoding an XML file names in the declaration at its very start
// (<?xml version="1.0" encoding="..."?>), in lower case; empty when it names none.
std::string DeclaredXmlEncoding(const std::string& sBytes);

}  // namespace glimforge
