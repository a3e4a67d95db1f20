#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace glimforge {

// An attribute of a start tag: its name in lower case, its value as the page writes it
// (character references still in it) and the line its value starts on.
struct MarkupAttribute {
    std::string name;
    std::string_view written;
    unsigned line = 1;

    // The value as a browser reads it, its character references decoded.
    std::string Value() const;
};

struct MarkupStartTag {
    std::string name;                         // lower case
    std::vector<MarkupAttribute> attributes;  // in the page's order, the first of a name only
    bool selfClosing = false;
};

// What the page holds that can name a file: its start tags, and the text of its style
// sheets.
class MarkupListener {
public:
    virtual ~MarkupListener() = default;
    virtual void StartTag(const MarkupStartTag& tag) = 0;
    virtual void StyleText(const std::string& sCss, unsigned iLine) = 0;
};

// Reads the page (UTF-8, every line break a '\n') as a browser's tokenizer reads it, so that
// what is not a tag to a browser is none here either: comments, doctypes, bogus comments,
// the insides of scripts (with their <!-- escapes), of <style>, <xmp>, <iframe>, <noembed>,
// <noframes>, <title> and <textarea>, everything after <plaintext>, and CDATA sections in SVG
// and MathML, where <style> and <script> hold markup. No tree is built: a tag that a browser
// drops from a malformed page (an <img> inside <select>) is still reported.
void ReadMarkup(std::string_view page, MarkupListener& listener);

}  // namespace glimforge
