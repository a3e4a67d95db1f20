#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "core/generator/PackagePlan.h"
#include "core/model/PackageAnswers.h"
#include "core/preflight/Finding.h"
#include "core/preflight/PackageTotals.h"

namespace glimforge {

// How many findings there are of each severity, and how many web addresses among them.
struct FindingCounts {
    std::size_t warnings = 0;
    std::size_t notes = 0;
    std::size_t infos = 0;
    std::size_t webAddresses = 0;

    void Count(const Finding& finding);
    std::size_t Of(Severity severity) const;
    std::size_t All() const { return warnings + notes + infos; }
};

struct PreflightReport {
    std::vector<Finding> findings;  // the first kMostFindingsKept, in the order they were found
    FindingCounts counts;           // of every finding
    PackageTotals totals;           // of the whole package
};

// Finds what will break on the users' machines before the package is built, from the
// content files of page 4 with their marks and the screens of page 5: the references of
// every listed HTML page, style sheet and SVG drawing against the content list, the
// registration marks against the files' export tables, and the screens that show a file
// that is no page. Each finding goes to sink as it is found: page 4's in list order, each
// file's in its order, then page 5's. Answers the totals of the whole package as its plan
// has it, with what the generation run copies from the application folder. Reads the
// content files and writes nothing. The window and the build without a window both call
// this.
PackageTotals RunPreflight(const PackageAnswers& answers, const PackagePlan& plan,
                           const FindingSink& sink);

// The same, the findings kept for the window: every one counted, the first kMostFindingsKept
// in its list.
PreflightReport RunPreflight(const PackageAnswers& answers, const PackagePlan& plan);

}  // namespace glimforge
