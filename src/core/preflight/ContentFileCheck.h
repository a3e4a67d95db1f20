#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "core/content/ContentFileRule.h"
#include "core/generator/PackageAnswers.h"
#include "core/preflight/Finding.h"

namespace glimforge {

// True for a name ending in .htm or .html in any letter case: the pages the check parses.
bool IsHtmlPageName(const std::string& sFileName);

// The references of a listed page, style sheet or drawing and a file's registration, against
// the listed names: the findings go to sink as they are found. A file that cannot be read is
// a finding too, since building the package would fail on it. Answers the file's size; none
// when it cannot be read.
std::optional<std::uintmax_t> CheckContentFile(const ContentFile& file,
                                               const ContentNameIndex& listed,
                                               const FindingSink& sink);

}  // namespace glimforge
