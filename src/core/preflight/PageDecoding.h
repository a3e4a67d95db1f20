#pragma once

#include <string>

namespace glimforge {

// The files the check reads, each of which declares its character set in its own way.
enum class TextFileKind {
    Page,        // <meta charset="..."> in its first 1024 bytes
    StyleSheet,  // @charset "..."; at its very start
    Drawing,     // <?xml version="1.0" encoding="..."?> at its very start
};

// "page", "style sheet", "drawing": how messages name a file of the kind.
const char* NounOf(TextFileKind kind);

// A file's bytes as UTF-8 text for the parser, or why they are no text.
struct DecodedPage {
    std::string text;     // UTF-8, without a byte order mark
    std::string problem;  // what is wrong with the bytes and what to do; empty when they are text
};

// Pages, style sheets and drawings are UTF-8 or the package's code page (Windows-1252),
// told apart as a browser does: a UTF-8 byte order mark, else the character set the file
// declares, else UTF-8 when the bytes are valid UTF-8 and the code page when not. Control
// characters other than tab, line feed, form feed and carriage return are no text in
// either, nor is a file in UTF-16 or in a character set of another name. Taken by value,
// so that the text of a file in UTF-8, most files, is the bytes themselves.
DecodedPage DecodeText(std::string sBytes, TextFileKind kind);

}  // namespace glimforge
