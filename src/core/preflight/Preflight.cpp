#include "core/preflight/Preflight.h"

#include <iterator>

#include "core/generator/PackageFiles.h"
#include "core/generator/PackageLayout.h"
#include "core/preflight/ContentFileCheck.h"
#include "core/platform/ParallelEach.h"
#include "core/preflight/ScreenFindings.h"

namespace glimforge {

PreflightReport RunPreflight(const PackageAnswers& answers, const std::string& sApplicationFolder) {
    ContentNameIndex listed;
    for (const ContentFile& file : answers.contentFiles) {
        listed.Add(file.path);
    }
    // Reading dominates the check, and files do not depend on each other.
    std::vector<ContentFileCheck> checked(answers.contentFiles.size());
    ForEachIndexInParallel(checked.size(), [&](std::size_t i) {
        checked[i] = CheckContentFile(answers.contentFiles[i], listed);
    });
    PreflightReport report;
    std::vector<std::optional<std::uintmax_t>> contentBytes;
    contentBytes.reserve(checked.size());
    for (ContentFileCheck& check : checked) {
        std::move(check.findings.begin(), check.findings.end(),
                  std::back_inserter(report.findings));
        contentBytes.push_back(check.bytes);
    }
    const std::vector<Finding> screens = ScreenFindings(answers.screens, listed);
    report.findings.insert(report.findings.end(), screens.begin(), screens.end());
    const PackageLayout layout(sApplicationFolder, answers.packageDirectory, answers.name);
    report.totals = TotalsOf(PackageFiles(answers, layout, contentBytes));
    return report;
}

}  // namespace glimforge
