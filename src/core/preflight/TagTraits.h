#pragma once

#include <string>

namespace glimforge {

// What the HTML parsing rules say of a tag name, for the tokenizer that reads a page without
// building its tree: one look-up a tag, not a walk through lists of names.
enum TagTrait : unsigned {
    kRawText = 1u << 0,           // its insides are text up to its own end tag
    kForeignBreaker = 1u << 1,    // it ends SVG or MathML where it stands in them
    kFramesetEnder = 1u << 2,     // after it no <frameset> replaces the body
    kVoid = 1u << 3,              // it has no end tag
    kSpecial = 1u << 4,           // an end tag of another name stops at it
    kScopeBoundary = 1u << 5,     // an end tag of a special element stops at it
    kNeverOpened = 1u << 6,       // the page's own elements, which a body tag does not open
    kTablePart = 1u << 7,         // opened only inside a table
    kKeptInFrameset = 1u << 8,    // what a <frameset> keeps
    kKeptInSelect = 1u << 9,      // what a <select> keeps, before customizable selects
    kParagraphCloser = 1u << 10,  // it ends an open <p> first
    kHeading = 1u << 11,
};

// The traits of the tag name (lower case): an OR of TagTrait; 0 for a name of no list.
unsigned TraitsOf(const std::string& sName);

}  // namespace glimforge
