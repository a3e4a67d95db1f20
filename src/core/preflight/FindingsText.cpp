#include "core/preflight/FindingsText.h"

#include "core/platform/Text.h"

namespace glimforge {

std::string Counted(std::size_t iCount, const std::string& sThing, const std::string& sThings) {
    const std::string sPlural = sThings.empty() ? sThing + "s" : sThings;
    return std::to_string(iCount) + " " + (iCount == 1 ? sThing : sPlural);
}

std::string FindingPlace(const Finding& finding) {
    return finding.line == 0 ? finding.source
                             : finding.source + " line " + std::to_string(finding.line);
}

std::string ShownReference(const Finding& finding) {
    return finding.reference == finding.source ? "" : finding.reference;
}

std::string FindingLine(const Finding& finding) {
    std::string sLine = std::string(SeverityName(finding.severity)) + ": page " +
                        std::to_string(finding.page) + ", " + FindingPlace(finding);
    if (!ShownReference(finding).empty()) {
        sLine += ", " + Quoted(finding.reference);
    }
    return sLine + ": " + finding.message;
}

std::string TotalsLine(const PackageTotals& totals, const FindingCounts& counts) {
    // "about": the setup list and the settings file are counted as they start, before the
    // build writes its entries into them.
    return "The package will hold " + Counted(totals.files, "file") + " of about " +
           std::to_string(totals.bytes) + " bytes (" +
           Counted(totals.contentFiles, "content file") + " of " +
           std::to_string(totals.contentBytes) + " bytes); the pages use " +
           Counted(counts.webAddresses, "web address", "web addresses") + ".";
}

std::string SummaryLine(const FindingCounts& counts) {
    const std::size_t iWarnings = counts.warnings;
    const std::size_t iNotes = counts.notes;
    const std::size_t iInfos = counts.infos;
    std::string sLine;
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

std::string LeftOutLine(const PreflightReport& report) {
    if (report.counts.All() <= report.findings.size()) {
        return {};
    }
    return "Only the first " + std::to_string(report.findings.size()) + " of " +
           Counted(report.counts.All(), "finding") +
           " are listed here; glimforge --check lists them all.";
}

}  // namespace glimforge
