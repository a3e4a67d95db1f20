#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/preflight/StyleSheetText.h"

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
    bool foreign = false;  // an SVG or MathML element of a page: no <html>, <base> or <iframe>
    bool dropped = false;  // one a browser's tree leaves out (a <body> in a <select>)

    // The attribute of that name (lower case); none when the tag has none or it was not kept.
    const MarkupAttribute* Find(const char* sName) const;
};

// What the page holds that can name a file: its start tags, and the text of its style
// sheets.
class MarkupListener {
public:
    virtual ~MarkupListener() = default;
    // Whether an attribute of this name (in lower case) matters; a tag brings no other, so
    // that a tag of a million attributes costs neither time nor memory.
    virtual bool WantsAttribute(std::string_view name) const = 0;
    virtual void StartTag(const MarkupStartTag& tag) = 0;
    virtual void StyleText(const StyleSheetText& sheet) = 0;
};

// An HTML page, or an SVG drawing file: XML, in which every element is SVG and CDATA sections
// are text anywhere.
enum class MarkupKind { HtmlPage, SvgDrawing };

// Reads the page (UTF-8, every line break a '\n') as a browser's tokenizer reads it, so that
// what is not a tag to a browser is none here either: comments, doctypes, bogus comments,
// the insides of scripts (with their <!-- escapes), of <style>, <xmp>, <iframe>, <noembed>,
// <noframes>, <title> and <textarea>, everything after <plaintext>, and CDATA sections in SVG
// and MathML, where <style> and <script> hold markup and the text and CDATA sections of a
// <style> make its sheet. No tree is built: a tag that a browser drops from a malformed page
// (an <img> inside <select>) is still reported.
void ReadMarkup(std::string_view page, MarkupKind kind, MarkupListener& listener);

}  // namespace glimforge
