#pragma once

#include <string>
#include <vector>

#include "core/content/ContentFileRule.h"
#include "core/preflight/Finding.h"
#include "core/preflight/PageReferences.h"

namespace glimforge {

// The findings of one page's references, in page order, one for each address however
// often the page repeats it. The page's own path tells whether a missing file lies
// beside it on the author's computer, which decides the advice.
std::vector<Finding> ReferenceFindings(const std::string& sPagePath,
                                       const std::vector<PageReference>& references,
                                       const ContentNameIndex& listed);

}  // namespace glimforge
