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

// Where the finding stands: "index.htm line 12", "About", "starfield.ocx".
std::string FindingPlace(const Finding& finding);

// The reference as the finding names it; empty where it is the source itself.
std::string ShownReference(const Finding& finding);

// "The package will hold 17 files of about 1234567 bytes (6 content files of 88399 bytes);
// the pages use 2 web addresses."
std::string TotalsLine(const PreflightReport& report);

// "2 warnings, 1 note, 3 infos", "No warnings or notes; 1 info", or "No warnings or notes".
std::string SummaryLine(const PreflightReport& report);

// "1 note", "2 notes"; the plural given where it is not the thing and an s.
std::string Counted(std::size_t iCount, const std::string& sThing, const std::string& sThings = "");

std::size_t CountOf(const PreflightReport& report, Severity severity);
std::size_t CountOf(const PreflightReport& report, FindingKind kind);

// Every finding's line, then the totals' line.
void WriteFindingLines(const PreflightReport& report, std::ostream& out);

}  // namespace glimforge
