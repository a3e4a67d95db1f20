#pragma once

#include <vector>

#include "core/content/ContentFileRule.h"
#include "core/model/PackageAnswers.h"
#include "core/preflight/Finding.h"

namespace glimforge {

// A note for each page-5 entry (startup, preview, about, properties, help) that names a
// listed file which is not an HTML page; entries that name nothing listed are the page
// checks' concern, and addresses are not read.
std::vector<Finding> ScreenFindings(const ScreenEntries& screens, const ContentNameIndex& listed);

}  // namespace glimforge
