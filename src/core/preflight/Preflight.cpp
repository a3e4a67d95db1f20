#include "core/preflight/Preflight.h"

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
PackageTotals RunPreflight(const PackageAnswers& answers, const PackagePlan& plan,
                           const FindingSink& sink) {
    ContentNameIndex listed;
    for (const ContentFile& file : answers.contentFiles) {
        listed.Add(file.path);
    }
    for (std::size_t i = 0; i < answers.contentFiles.size(); ++i) {
        CheckContentFile(answers.contentFiles[i], plan.contentFiles.at(i), listed, sink);
    }
    for (const Finding& finding : ScreenFindings(answers, listed)) {
        sink(finding);
    }
    return TotalsOf(plan.Files());
}

PreflightReport RunPreflight(const PackageAnswers& answers, const PackagePlan& plan) {
    PreflightReport report;
    report.totals = RunPreflight(answers, plan, [&](const Finding& finding) {
        report.counts.Count(finding);
        if (report.findings.size() < kMostFindingsKept) {
            report.findings.push_back(finding);
        }
    });
    return report;
}

}  // namespace glimforge
