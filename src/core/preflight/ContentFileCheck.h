#pragma once

#include <string>
#include <vector>

#include "core/content/ContentFileRule.h"
#include "core/generator/PackagePlan.h"
#include "core/model/PackageAnswers.h"
#include "core/preflight/Finding.h"

namespace glimforge {

// True for a name ending in .htm or .html in any letter case: the pages the check parses.
bool IsHtmlPageName(const std::string& sFileName);

struct ContentFileCheck {
    std::vector<Finding> findings;
};

// An HTML page's references and a file's registration, against the listed names. A file
// whose size its plan could not read, or that cannot be read now, is a finding too, since
// building the package would fail on it.
ContentFileCheck CheckContentFile(const ContentFile& file, const PlannedCopy& planned,
                                  const ContentNameIndex& listed);

}  // namespace glimforge
