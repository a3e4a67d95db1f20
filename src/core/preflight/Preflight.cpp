#include "core/preflight/Preflight.h"

#include "core/preflight/ContentFileCheck.h"
#include "core/preflight/ParallelEach.h"
#include "core/preflight/ScreenFindings.h"

namespace glimforge {

PreflightReport RunPreflight(const PackageAnswers& answers) {
    ContentNameIndex listed;
    for (const ContentFile& file : answers.contentFiles) {
        listed.Add(file.path);
    }
    // Parsing dominates the check, and pages do not depend on each other.
    std::vector<ContentFileResult> results(answers.contentFiles.size());
    ForEachIndexInParallel(results.size(), [&](std::size_t i) {
        results[i] = CheckContentFile(answers.contentFiles[i], listed);
    });
    PreflightReport report;
    for (const ContentFileResult& result : results) {
        report.findings.insert(report.findings.end(), result.findings.begin(),
                               result.findings.end());
        report.totals.bytes += result.bytes;
    }
    report.totals.files = results.size();
    const std::vector<Finding> screens = ScreenFindings(answers.screens, listed);
    report.findings.insert(report.findings.end(), screens.begin(), screens.end());
    return report;
}

}  // namespace glimforge
