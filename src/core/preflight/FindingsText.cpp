/*
 * Formats findings and counts as English text. FindingLine builds each finding's line from
 * FindingPlace and ShownReference, CountOf counts findings by severity or kind, and Counted picks
 * singular or plural for the totals and summary lines. WriteFindingLines writes every finding in
 * the report's order and ends with the totals line.
 */
#include "core/preflight/FindingsText.h"

#include <algorithm>

#include "core/platform/Text.h"

namespace glimforge {

namespace {

template <typename Test>
std::size_t CountWhere(const PreflightReport& report, Test test) {
    return static_cast<std::size_t>(
        std::count_if(report.findings.begin(), report.findings.end(), test));
}

}  // namespace

// With no plural given, an s is added: Counted(1, "note") gives "1 note" and Counted(0, "note")
// gives "0 notes"; "web address" needs its plural spelled out.
std::string Counted(std::size_t iCount, const std::string& sThing, const std::string& sThings) {
    const std::string sPlural = sThings.empty() ? sThing + "s" : sThings;
    return std::to_string(iCount) + " " + (iCount == 1 ? sThing : sPlural);
}

std::string FindingPlace(const Finding& finding) {
    // A line of 0 marks a finding that has no line, so only the source is shown.
    return finding.line == 0 ? finding.source
                             : finding.source + " line " + std::to_string(finding.line);
}

std::string ShownReference(const Finding& finding) {
    return finding.reference == finding.source ? "" : finding.reference;
}

std::string FindingLine(const Finding& finding) {
    std::string sLine = std::string(SeverityName(finding.severity)) + ": page " +
                        std::to_string(finding.page) + ", " + FindingPlace(finding);
    // A reference equal to the source, or an empty one, adds nothing to the line.
    if (!ShownReference(finding).empty()) {
        sLine += ", " + Quoted(finding.reference);
    }
    return sLine + ": " + finding.message;
}

std::string TotalsLine(const PreflightReport& report) {
    // "about": the setup list and the settings file are counted as they start, before the
    // build writes its entries into them.
    const PackageTotals& totals = report.totals;
    return "The package will hold " + Counted(totals.files, "file") + " of about " +
           std::to_string(totals.bytes) + " bytes (" +
           Counted(totals.contentFiles, "content file") + " of " +
           std::to_string(totals.contentBytes) + " bytes); the pages use " +
           Counted(CountOf(report, FindingKind::WebAddress), "web address", "web addresses") + ".";
}

std::size_t CountOf(const PreflightReport& report, Severity severity) {
    return CountWhere(report, [&](const Finding& finding) { return finding.severity == severity; });
}

std::size_t CountOf(const PreflightReport& report, FindingKind kind) {
    return CountWhere(report, [&](const Finding& finding) { return finding.kind == kind; });
}

std::string SummaryLine(const PreflightReport& report) {
    const std::size_t iWarnings = CountOf(report, Severity::Warning);
    const std::size_t iNotes = CountOf(report, Severity::Note);
    const std::size_t iInfos = CountOf(report, Severity::Info);
    std::string sLine;
    // Trace: 0 warnings, 1 note and 3 infos give "1 note, 3 infos"; with no warnings or notes, the
    // infos follow a semicolon instead.
    if (iWarnings == 0 && iNotes == 0) {
        sLine = "No warnings or notes";
    } else {
        sLine = iWarnings == 0 ? "" : Counted(iWarnings, "warning");
        if (iNotes != 0) {
            sLine += (sLine.empty() ? "" : ", ") + Counted(iNotes, "note");
        }
    }
    if (iInfos != 0) {
        sLine += (iWarnings == 0 && iNotes == 0 ? "; " : ", ") + Counted(iInfos, "info");
    }
    return sLine;
}

void WriteFindingLines(const PreflightReport& report, std::ostream& out) {
    for (const Finding& finding : report.findings) {
        out << FindingLine(finding) << '\n';
    }
    // std::endl flushes the stream after the last line, so the whole report is out once this
    // returns.
    out << TotalsLine(report) << std::endl;
}

}  // namespace glimforge
