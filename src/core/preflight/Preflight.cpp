#include "core/preflight/Preflight.h"

#include <optional>

#include "core/generator/PackageFiles.h"
#include "core/generator/PackageLayout.h"
#include "core/preflight/CheckLimits.h"
#include "core/preflight/ContentFileCheck.h"
#include "core/preflight/ScreenFindings.h"

namespace glimforge {

void FindingCounts::Count(const Finding& finding) {
    switch (finding.severity) {
        case Severity::Warning:
            ++warnings;
            break;
        case Severity::Note:
            ++notes;
            break;
        case Severity::Info:
            ++infos;
            break;
    }
    webAddresses += finding.kind == FindingKind::WebAddress ? 1 : 0;
}

std::size_t FindingCounts::Of(Severity severity) const {
    switch (severity) {
        case Severity::Warning:
            return warnings;
        case Severity::Note:
            return notes;
        case Severity::Info:
            break;
    }
    return infos;
}

// The files are read one after the other, so that the findings go out in order as they are
// found, and only one file's text is held at a time.
PackageTotals RunPreflight(const PackageAnswers& answers, const std::string& sApplicationFolder,
                           const FindingSink& sink) {
    ContentNameIndex listed;
    for (const ContentFile& file : answers.contentFiles) {
        listed.Add(file.path);
    }
    std::vector<std::optional<std::uintmax_t>> contentBytes;
    contentBytes.reserve(answers.contentFiles.size());
    for (const ContentFile& file : answers.contentFiles) {
        contentBytes.push_back(CheckContentFile(file, listed, sink));
    }
    for (const Finding& finding : ScreenFindings(answers.screens, listed)) {
        sink(finding);
    }
    const PackageLayout layout(sApplicationFolder, answers.packageDirectory, answers.name);
    return TotalsOf(PackageFiles(answers, layout, contentBytes));
}

PreflightReport RunPreflight(const PackageAnswers& answers, const std::string& sApplicationFolder) {
    PreflightReport report;
    report.totals = RunPreflight(answers, sApplicationFolder, [&](const Finding& finding) {
        report.counts.Count(finding);
        if (report.findings.size() < kMostFindingsKept) {
            report.findings.push_back(finding);
        }
    });
    return report;
}

}  // namespace glimforge
