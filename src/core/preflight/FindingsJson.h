#pragma once

#include <string>

#include "core/preflight/Preflight.h"

namespace glimforge {

// The check's findings as JSON lines, for CI: one object a line, each with the fields
// severity, kind, page, source, line, reference and message; a last line of the kind
// "totals" adds files and bytes of the whole package, contentFiles and contentBytes of
// page 4's files among them, and webAddresses.
std::string FindingJsonLine(const Finding& finding);
std::string TotalsJsonLine(const PackageTotals& totals, const FindingCounts& counts);

}  // namespace glimforge
