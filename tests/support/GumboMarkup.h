#pragma once

#include <string>

#include "core/preflight/MarkupTokenizer.h"

namespace glimforge {

// The page's start tags and style sheets as Gumbo, a complete HTML5 parser, finds them
// in the tree it builds: the measure for the check's own tokenizer.
void ReadMarkupWithGumbo(const std::string& sPage, MarkupListener& listener);

}  // namespace glimforge
