#pragma once

#include <ostream>
#include <string>

#include "core/model/PackageAnswers.h"
#include "core/headless/ProgramRequest.h"
#include "core/preflight/Preflight.h"

namespace glimforge {

// What --build and --check go on with once the check has printed its findings.
struct CheckedPackage {
    FindingCounts counts;
    PackageTotals totals;
};

// The pre-flight check as --build and --check run it: each finding to out as it is found,
// then the totals, as plain lines or as JSON lines, or nothing with --quiet. With --strict a
// warning refuses the answers: a Failure that counts the warnings and says what to do, and
// lists them where --quiet printed none.
CheckedPackage RunPreflightFor(const ProgramRequest& request, const PackageAnswers& answers,
                               const PackagePlan& plan, std::ostream& out);

}  // namespace glimforge
