#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "core/preflight/BaseAddress.h"
#include "core/preflight/MarkupTokenizer.h"

namespace glimforge {

// A file or address that a page refers to, as the page writes it (character references and
// CSS escapes decoded), and the line it stands on.
struct PageReference {
    std::string text;  // at most kLongestReference bytes
    unsigned line = 1;
    bool cut = false;  // the text is the start of a longer reference
};

// Takes the references of a page in the page's order, each with the base it is read against,
// and what the check leaves unread.
class ReferenceListener {
public:
    virtual ~ReferenceListener() = default;
    virtual void Reference(const PageReference& reference, const BaseAddress& base) = 0;
    // A part of the page that is not read (a srcdoc page nested too deep or too large), and why.
    virtual void NotRead(unsigned iLine, const std::string& sWhy) = 0;
};

// Reads the markup of a page in a srcdoc attribute: the check's own tokenizer, or in tests
// another parser to measure it by.
using PageReader = std::function<void(std::string_view page, MarkupListener& listener)>;

// Every reference of the UTF-8 page or drawing, parsed as browsers parse it: the src, href,
// xlink:href, background, data, poster, lowsrc, dynsrc and codebase attributes of any
// element, the image candidates of srcset and imagesrcset, <param> values that name files,
// the address of a <meta http-equiv="refresh">, url(...), image-set() and @import in style
// attributes and <style> elements, and the page in an <iframe srcdoc>. Nothing inside
// comments and scripts counts. References are read against base until the page's first
// <base href> sets another. Line breaks are made '\n' first, in place.
void ReadPageReferences(std::string& sPage, MarkupKind kind, const BaseAddress& base,
                        ReferenceListener& listener);

// Every reference of a style sheet file, read as ReadPageReferences reads a <style> element's,
// against the sheet's own place.
void ReadSheetReferences(std::string& sCss, ReferenceListener& listener);

// Every "\r\n" and lone "\r" made a "\n", as browsers read line breaks.
void NormalizeLineBreaks(std::string& sText);

}  // namespace glimforge
