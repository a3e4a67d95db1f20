#pragma once

#include <ostream>
#include <string>

#include "core/model/PackageAnswers.h"
#include "core/headless/ProgramRequest.h"
#include "core/preflight/Preflight.h"

namespace glimforge {

// The pre-flight check as --build and --check run it: every finding and the totals to out,
// as plain lines or as JSON lines, or nothing with --quiet. With --strict a warning refuses
// the answers: a Failure that counts the warnings and says what to do, and lists them
// where --quiet printed none. Answers the check's report.
PreflightReport RunPreflightFor(const ProgramRequest& request, const PackageAnswers& answers,
                                const PackagePlan& plan, std::ostream& out);

}  // namespace glimforge
