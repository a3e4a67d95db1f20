/*
 * Runs the pre-flight check for --build and --check, prints its findings in the requested format
 * unless --quiet is given, and turns any warning into a Failure under --strict. The report is
 * returned so that the check can count its warnings.
 */
#include "core/headless/HeadlessPreflight.h"

#include <sstream>

#include "core/platform/Failure.h"
#include "core/preflight/FindingsJson.h"
#include "core/preflight/FindingsText.h"

namespace glimforge {

namespace {

void PrintFindings(const PreflightReport& report, FindingsFormat format, std::ostream& out) {
    if (format == FindingsFormat::Json) {
        WriteFindingJsonLines(report, out);
    } else {
        WriteFindingLines(report, out);
    }
}

// The warnings' lines, for a refusal that has to name them itself.
std::string WarningLines(const PreflightReport& report) {
    std::ostringstream lines;
    for (const Finding& finding : report.findings) {
        if (finding.severity == Severity::Warning) {
            lines << FindingLine(finding) << '\n';
        }
    }
    return lines.str();
}

}  // namespace

PreflightReport RunPreflightFor(const ProgramRequest& request, const PackageAnswers& answers,
                                const PackagePlan& plan, std::ostream& out) {
    PreflightReport report = RunPreflight(answers, plan);
    if (!request.quiet) {
        PrintFindings(report, request.format, out);
    }
    const std::size_t iWarnings = CountOf(report, Severity::Warning);
    // Quiet printed no findings, so the refusal carries the warning lines itself; otherwise they
    // are already on out. One warning makes the advice read "it names", and two or more make it
    // "they name".
    if (request.strict && iWarnings > 0) {
        throw Failure((request.quiet ? WarningLines(report) : "") +
                      "--strict refuses the answers: the pre-flight check found " +
                      Counted(iWarnings, "warning") + ". Correct what " +
                      (iWarnings == 1 ? "it names" : "they name") + ", or leave out --strict.");
    }
    return report;
}

}  // namespace glimforge
