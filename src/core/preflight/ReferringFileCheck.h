#pragma once

#include <optional>
#include <string>

#include "core/content/ContentFileRule.h"
#include "core/platform/ReadableFile.h"
#include "core/preflight/Finding.h"
#include "core/preflight/PageDecoding.h"

namespace glimforge {

// The kind of a listed file whose references the check follows, by its name: a page (.htm,
// .html), a style sheet (.css) or an SVG drawing (.svg), in any letter case; none for others.
std::optional<TextFileKind> ReferringKindOf(const std::string& sFileName);

// Reads the opened file of that kind and sends the findings of its references to sink, or
// why its bytes are no text. Its references are read against its own place in the package.
// A file larger than the check reads gets a finding instead.
void CheckReferringFile(const std::string& sPath, TextFileKind kind, const ReadableFile& opened,
                        const ContentNameIndex& listed, const FindingSink& sink);

}  // namespace glimforge
