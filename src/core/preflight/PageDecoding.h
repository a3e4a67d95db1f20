#pragma once

#include <string>

namespace glimforge {

// A page's bytes as UTF-8 text for the parser, or why they are no page text.
struct DecodedPage {
    std::string text;     // UTF-8, without a byte order mark
    std::string problem;  // what is wrong with the bytes and what to do; empty when they are text
};

// Pages are UTF-8 or the package's code page (Windows-1252), told apart as a browser
// does: a UTF-8 byte order mark, else the character set a <meta> element declares,
// else UTF-8 when the bytes are valid UTF-8 and the code page when not. Control
// characters other than tab, line feed, form feed and carriage return are no text in
// either, nor is a page in UTF-16 or in a character set of another name.
DecodedPage DecodePage(const std::string& sBytes);

}  // namespace glimforge
