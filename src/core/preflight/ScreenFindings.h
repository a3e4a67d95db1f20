#pragma once

#include <vector>

#include "core/content/ContentFileRule.h"
#include "core/model/PackageAnswers.h"
#include "core/preflight/Finding.h"

namespace glimforge {

// What pages 5 and 6 leave the screen saver to show and to close by, in page order:
// - a note for each page-5 entry that names a listed file which is not an HTML page, or
//   that is neither a listed file nor a web address (the startup entry is refused on page 5
//   before it gets here);
// - a warning for each About and Properties size, where its page is given, that is not a
//   positive whole number;
// - a warning when all four closing options are off.
// Addresses are not read.
std::vector<Finding> ScreenFindings(const PackageAnswers& answers, const ContentNameIndex& listed);

}  // namespace glimforge
