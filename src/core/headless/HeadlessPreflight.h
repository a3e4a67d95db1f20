#pragma once

#include <cstddef>
#include <ostream>

#include "core/generator/PackageAnswers.h"
#include "core/headless/ProgramRequest.h"

namespace glimforge {

// The pre-flight check as --build and --check print it: runs the check on the answers
// and writes every finding and the totals to out, as plain lines or as JSON lines.
// Answers the number of warnings.
std::size_t PrintPreflight(const PackageAnswers& answers, FindingsFormat format, std::ostream& out);

// With --strict, a warning refuses the answers: a Failure that says how many there are and
// what to do. Without it, or without warnings, nothing happens.
void RefuseWarningsWhenStrict(const ProgramRequest& request, std::size_t iWarnings);

}  // namespace glimforge
