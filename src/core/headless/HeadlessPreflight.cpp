#include "core/headless/HeadlessPreflight.h"

#include "core/platform/Failure.h"
#include "core/preflight/FindingsJson.h"
#include "core/preflight/FindingsText.h"
#include "core/preflight/Preflight.h"

namespace glimforge {

std::size_t PrintPreflight(const PackageAnswers& answers, FindingsFormat format,
                           std::ostream& out) {
    const PreflightReport report = RunPreflight(answers);
    if (format == FindingsFormat::Json) {
        WriteFindingJsonLines(report, out);
    } else {
        WriteFindingLines(report, out);
    }
    return CountOf(report, Severity::Warning);
}

void RefuseWarningsWhenStrict(const ProgramRequest& request, std::size_t iWarnings) {
    if (request.strict && iWarnings > 0) {
        throw Failure("--strict refuses the answers: the pre-flight check found " +
                      Counted(iWarnings, "warning") + ". Correct what " +
                      (iWarnings == 1 ? "it names" : "they name") + ", or leave out --strict.");
    }
}

}  // namespace glimforge
