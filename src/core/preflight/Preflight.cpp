#include "core/preflight/Preflight.h"

#include "core/generator/PackageFiles.h"
#include "core/generator/PackageLayout.h"
#include "core/preflight/ContentFileCheck.h"
#include "core/preflight/ParallelEach.h"
#include "core/preflight/ScreenFindings.h"

namespace glimforge {

PreflightReport RunPreflight(const PackageAnswers& answers, const std::string& sApplicationFolder) {
    ContentNameIndex listed;
    for (const ContentFile& file : answers.contentFiles) {
        listed.Add(file.path);
    }
    // Parsing dominates the check, and pages do not depend on each other.
    std::vector<std::vector<Finding>> found(answers.contentFiles.size());
    ForEachIndexInParallel(found.size(), [&](std::size_t i) {
        found[i] = CheckContentFile(answers.contentFiles[i], listed);
    });
    PreflightReport report;
    for (const std::vector<Finding>& findings : found) {
        report.findings.insert(report.findings.end(), findings.begin(), findings.end());
    }
    const std::vector<Finding> screens = ScreenFindings(answers.screens, listed);
    report.findings.insert(report.findings.end(), screens.begin(), screens.end());
    const PackageLayout layout(sApplicationFolder, answers.packageDirectory, answers.name);
    report.totals = TotalsOf(PackageFiles(answers, layout));
    return report;
}

}  // namespace glimforge
