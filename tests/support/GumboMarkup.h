#pragma once

#include <string_view>

#include "core/preflight/MarkupTokenizer.h"

namespace glimforge {

// The page's start tags and style sheets as Gumbo, a complete HTML5 parser, finds them
// in the tree it builds: the measure for the check's own tokenizer. A <style>'s sheet is
// its text and CDATA children together, as browsers read it.
void ReadMarkupWithGumbo(std::string_view page, MarkupListener& listener);

}  // namespace glimforge
