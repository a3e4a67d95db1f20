#pragma once

#include <string_view>

#include "core/preflight/MarkupTokenizer.h"

namespace glimforge {

// The page's start tags and style sheets as Gumbo, a complete HTML5 parser, finds them
// in the tree it builds: the measure for the check's own tokenizer. A <style>'s sheet is
// its text and CDATA children together, as browsers read it.
void ReadMarkupWithGumbo(std::string_view page, MarkupListener& listener);

// Whether Gumbo 0.10 builds the page's tree as browsers do, as far as the check can tell:
// not where the page holds an HTML element of a name Gumbo does not know (Gumbo ends it at the
// end tag of any other name it does not know), nor where SVG or MathML stands in HTML inside
// an integration point (Gumbo lets an end tag there pass the integration point, which the
// HTML standard stops at), nor where SVG or MathML holds an element named "select" (Gumbo
// takes it for an HTML select that a <select> start tag closes). For such a page it is no
// measure.
bool GumboReadsLikeBrowsers(std::string_view page);

}  // namespace glimforge
