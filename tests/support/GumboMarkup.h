#pragma once

#include <string_view>

#include "core/preflight/MarkupTokenizer.h"

namespace glimforge {

// The page's start tags and style sheets as Gumbo, a complete HTML5 parser, finds them
// in the tree it builds: the measure for the check's own tokenizer. A <style>'s sheet is
// its text and CDATA children together, as browsers read it.
void ReadMarkupWithGumbo(std::string_view page, MarkupListener& listener);

// Whether Gumbo knows every HTML element of the page by its name. Gumbo 0.10 ends an element
// of a name it does not know at the end tag of any other name it does not know, as no browser
// does: for such a page it is no measure.
bool GumboKnowsEveryElement(std::string_view page);

}  // namespace glimforge
