#pragma once

#include <ostream>
#include <string>

#include "core/preflight/Finding.h"
#include "core/preflight/Preflight.h"

namespace glimforge {

// The check's findings as people read them, on the console and in the window.

// "warning: page 4, index.htm line 12, "images/sky.jpg": The package puts ..."; the
// reference is left out where it is the source itself.
std::string FindingLine(const Finding& finding);

// "The package will hold 6 content files of 123456 bytes in all; the pages use 2 web addresses."
std::string TotalsLine(const PreflightReport& report);

// "2 warnings, 1 note", or "No warnings or notes".
std::string SummaryLine(const PreflightReport& report);

std::size_t CountOf(const PreflightReport& report, Severity severity);
std::size_t CountOf(const PreflightReport& report, FindingKind kind);

// Every finding's line, then the totals' line.
void WriteFindingLines(const PreflightReport& report, std::ostream& out);

}  // namespace glimforge
