#include "core/headless/HeadlessPreflight.h"

#include <sstream>

#include "core/platform/Failure.h"
#include "core/preflight/CheckLimits.h"
#include "core/preflight/FindingsJson.h"
#include "core/preflight/FindingsText.h"

namespace glimforge {

CheckedPackage RunPreflightFor(const ProgramRequest& request, const PackageAnswers& answers,
                               const PackagePlan& plan, std::ostream& out) {
    const bool bJson = request.format == FindingsFormat::Json;
    CheckedPackage checked;
    // The warnings' lines, for a refusal that has to name them itself.
    std::ostringstream warnings;
    checked.totals = RunPreflight(answers, plan, [&](const Finding& finding) {
        checked.counts.Count(finding);
        if (!request.quiet) {
            out << (bJson ? FindingJsonLine(finding) : FindingLine(finding)) << '\n';
        } else if (request.strict && finding.severity == Severity::Warning &&
                   checked.counts.warnings <= kMostFindingsKept) {
            warnings << FindingLine(finding) << '\n';
        }
    });
    if (!request.quiet) {
        out << (bJson ? TotalsJsonLine(checked.totals, checked.counts)
                      : TotalsLine(checked.totals, checked.counts))
            << std::endl;
    }
    const std::size_t iWarnings = checked.counts.warnings;
    if (request.strict && iWarnings > 0) {
        if (iWarnings > kMostFindingsKept) {
            warnings << "and " << Counted(iWarnings - kMostFindingsKept, "warning") << " more\n";
        }
        throw Failure(warnings.str() + "--strict refuses the answers: the pre-flight check found " +
                      Counted(iWarnings, "warning") + ". Correct what " +
                      (iWarnings == 1 ? "it names" : "they name") + ", or leave out --strict.");
    }
    return checked;
}

}  // namespace glimforge
