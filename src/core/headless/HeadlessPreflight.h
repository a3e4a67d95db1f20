#pragma once

#include <cstddef>
#include <ostream>
#include <string>

#include "core/generator/PackageAnswers.h"
#include "core/headless/ProgramRequest.h"

namespace glimforge {

// The pre-flight check as --build and --check run it: every finding and the totals to out,
// as plain lines or as JSON lines, or nothing with --quiet. With --strict a warning refuses
// the answers: a Failure that counts the warnings and says what to do, and lists them
// where --quiet printed none. Answers the number of warnings.
std::size_t RunPreflightFor(const ProgramRequest& request, const PackageAnswers& answers,
                            const std::string& sApplicationFolder, std::ostream& out);

}  // namespace glimforge
