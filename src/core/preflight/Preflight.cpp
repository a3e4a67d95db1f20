#include "core/preflight/Preflight.h"

#include <iterator>

#include "core/preflight/ContentFileCheck.h"
#include "core/platform/ParallelEach.h"
#include "core/preflight/ScreenFindings.h"

namespace glimforge {

PreflightReport RunPreflight(const PackageAnswers& answers, const PackagePlan& plan) {
    ContentNameIndex listed;
    for (const ContentFile& file : answers.contentFiles) {
        listed.Add(file.path);
    }
    // Reading dominates the check, and files do not depend on each other.
    std::vector<ContentFileCheck> checked(answers.contentFiles.size());
    ForEachIndexInParallel(checked.size(), [&](std::size_t i) {
        checked[i] = CheckContentFile(answers.contentFiles[i], plan.contentFiles.at(i), listed);
    });
    PreflightReport report;
    for (ContentFileCheck& check : checked) {
        std::move(check.findings.begin(), check.findings.end(),
                  std::back_inserter(report.findings));
    }
    const std::vector<Finding> screens = ScreenFindings(answers.screens, listed);
    report.findings.insert(report.findings.end(), screens.begin(), screens.end());
    report.totals = TotalsOf(plan.Files());
    return report;
}

}  // namespace glimforge
