#pragma once

#include <string>
#include <vector>

#include "core/generator/PackagePlan.h"
#include "core/model/PackageAnswers.h"
#include "core/preflight/Finding.h"
#include "core/preflight/PackageTotals.h"

namespace glimforge {

struct PreflightReport {
    std::vector<Finding> findings;  // page 4 in list order, each page's in page order; then page 5
    PackageTotals totals;           // of the whole package
};

// Finds what will break on the users' machines before the package is built, from the
// content files of page 4 with their marks and the screens of page 5: every
// listed HTML page's references against the content list, the registration marks
// against the files' export tables, and the screens that show a file that is no page.
// The totals count the whole package as its plan has it, with what the generation run
// copies from the application folder. Reads the content files and writes nothing. The
// window and the build without a window both call this.
PreflightReport RunPreflight(const PackageAnswers& answers, const PackagePlan& plan);

}  // namespace glimforge
