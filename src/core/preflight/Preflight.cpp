#include "core/preflight/Preflight.h"

#include <algorithm>

#include "core/platform/ParallelEach.h"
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

namespace {

// The files checked side by side: at most this many, and no more bytes than this after the
// first of them, whose findings go out as they are found; the others' are held until the
// files before them are done, and grow with their bytes.
constexpr std::size_t kMostFilesAtOnce = 256;
constexpr std::uintmax_t kMostBytesAtOnce = 1024 * 1024;

// The files from iFirst that are checked together.
std::size_t FilesAtOnce(const PackagePlan& plan, std::size_t iFirst) {
    const std::size_t iEnd = std::min(plan.contentFiles.size(), iFirst + kMostFilesAtOnce);
    std::size_t iCount = 1;
    for (std::uintmax_t bytes = plan.contentFiles[iFirst].bytes.value_or(0);
         iFirst + iCount < iEnd; ++iCount) {
        bytes += plan.contentFiles[iFirst + iCount].bytes.value_or(0);
        if (bytes > kMostBytesAtOnce) {
            break;
        }
    }
    return iCount;
}

}  // namespace

// Reading a file waits mostly on the system, so a few files are checked side by side. The
// first of them sends its findings on as it finds them; each of the others keeps its own
// until the files before it are done, so that they go out in the order a check of one file
// after another finds them. Only those few files' texts and findings are held at a time.
PackageTotals RunPreflight(const PackageAnswers& answers, const PackagePlan& plan,
                           const FindingSink& sink) {
    ContentNameIndex listed;
    for (const ContentFile& file : answers.contentFiles) {
        listed.Add(file.path);
    }
    std::vector<std::vector<Finding>> found;
    for (std::size_t iFirst = 0; iFirst < answers.contentFiles.size();) {
        const std::size_t iCount = FilesAtOnce(plan, iFirst);
        found.assign(iCount, {});
        ForEachIndexInParallel(iCount, [&](std::size_t i) {
            const FindingSink held = [&](const Finding& finding) { found[i].push_back(finding); };
            CheckContentFile(answers.contentFiles[iFirst + i], plan.contentFiles.at(iFirst + i),
                             listed, i == 0 ? sink : held);
        });
        for (const std::vector<Finding>& findings : found) {
            for (const Finding& finding : findings) {
                sink(finding);
            }
        }
        iFirst += iCount;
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
