#include "core/preflight/TagTraits.h"

#include <string_view>
#include <unordered_map>

namespace glimforge {

namespace {

// Elements whose insides are text to the tokenizer, up to their own end tag.
const char* const kRawTextElements[] = {"style",    "xmp",   "iframe",  "noembed",
                                        "noframes", "title", "textarea"};

// HTML start tags that end SVG or MathML content wherever they stand in it.
const char* const kForeignBreakers[] = {
    "b",      "big",  "blockquote", "body",  "br",   "center", "code",    "dd",   "div",
    "dl",     "dt",   "em",         "embed", "h1",   "h2",     "h3",      "h4",   "h5",
    "h6",     "head", "hr",         "i",     "img",  "li",     "listing", "menu", "meta",
    "nobr",   "ol",   "p",          "pre",   "ruby", "s",      "small",   "span", "strong",
    "strike", "sub",  "sup",        "table", "tt",   "u",      "ul",      "var"};

// Start tags after which a browser no longer lets a <frameset> replace the body.
const char* const kFramesetEnders[] = {"applet", "area",     "br",      "button", "dd",  "dt",
                                       "embed",  "hr",       "iframe",  "image",  "img", "keygen",
                                       "li",     "listing",  "marquee", "object", "pre", "select",
                                       "table",  "textarea", "wbr",     "xmp"};

// Elements without an end tag.
const char* const kVoidElements[] = {
    "area", "base",  "basefont", "bgsound", "br",   "col",   "embed",  "frame", "hr", "image",
    "img",  "input", "keygen",   "link",    "meta", "param", "source", "track", "wbr"};

// Elements an end tag stops at, in the HTML parser's rules: that of an ordinary element
// at any special one, that of a special element only at a scope's boundary.
const char* const kSpecialElements[] = {
    "address",    "applet",   "area",   "article", "aside",     "base",     "basefont", "bgsound",
    "blockquote", "body",     "br",     "button",  "caption",   "center",   "col",      "colgroup",
    "dd",         "details",  "dir",    "div",     "dl",        "dt",       "embed",    "fieldset",
    "figcaption", "figure",   "footer", "form",    "frame",     "frameset", "h1",       "h2",
    "h3",         "h4",       "h5",     "h6",      "head",      "header",   "hgroup",   "hr",
    "html",       "iframe",   "img",    "input",   "keygen",    "li",       "link",     "listing",
    "main",       "marquee",  "menu",   "meta",    "nav",       "noembed",  "noframes", "noscript",
    "object",     "ol",       "p",      "param",   "plaintext", "pre",      "script",   "search",
    "section",    "select",   "source", "style",   "summary",   "table",    "tbody",    "td",
    "template",   "textarea", "tfoot",  "th",      "thead",     "title",    "tr",       "track",
    "ul",         "wbr",      "xmp"};
const char* const kScopeBoundaries[] = {"applet", "caption", "html",   "table",   "td",
                                        "th",     "marquee", "object", "template"};

// Elements a browser leaves out of a page's body: the page's own, and table parts outside
// a table.
const char* const kNeverOpenedInBody[] = {"html", "head", "body", "frameset", "frame"};
const char* const kTableParts[] = {"caption", "col", "colgroup", "tbody", "td",
                                   "tfoot",   "th",  "thead",    "tr"};

// Start tags that end an open <p> first (in its button scope).
const char* const kParagraphClosers[] = {
    "address", "article", "aside",   "blockquote", "center",     "details", "dialog",
    "dir",     "div",     "dl",      "fieldset",   "figcaption", "figure",  "footer",
    "header",  "hgroup",  "main",    "menu",       "nav",        "ol",      "p",
    "search",  "section", "summary", "ul",         "h1",         "h2",      "h3",
    "h4",      "h5",      "h6",      "pre",        "listing",    "form",    "plaintext",
    "table",   "hr",      "xmp",     "li",         "dd",         "dt"};
const char* const kHeadings[] = {"h1", "h2", "h3", "h4", "h5", "h6"};

// What a <frameset> and a <select> keep, in the parsing rules before customizable selects.
const char* const kInFrameset[] = {"html", "frameset", "frame", "noframes"};
const char* const kInSelect[] = {"html", "option", "optgroup", "hr", "template"};

template <size_t N>
void Mark(std::unordered_map<std::string_view, unsigned>& traits, const char* const (&names)[N],
          unsigned trait) {
    for (const char* sName : names) {
        traits[sName] |= trait;
    }
}

}  // namespace

unsigned TraitsOf(const std::string& sName) {
    static const std::unordered_map<std::string_view, unsigned> traits = [] {
        std::unordered_map<std::string_view, unsigned> marked;
        Mark(marked, kRawTextElements, kRawText);
        Mark(marked, kForeignBreakers, kForeignBreaker);
        Mark(marked, kFramesetEnders, kFramesetEnder);
        Mark(marked, kVoidElements, kVoid);
        Mark(marked, kSpecialElements, kSpecial);
        Mark(marked, kScopeBoundaries, kScopeBoundary);
        Mark(marked, kNeverOpenedInBody, kNeverOpened);
        Mark(marked, kTableParts, kTablePart);
        Mark(marked, kInFrameset, kKeptInFrameset);
        Mark(marked, kInSelect, kKeptInSelect);
        Mark(marked, kParagraphClosers, kParagraphCloser);
        Mark(marked, kHeadings, kHeading);
        return marked;
    }();
    const auto found = traits.find(sName);
    return found == traits.end() ? 0 : found->second;
}

}  // namespace glimforge
