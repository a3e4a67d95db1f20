/*
 * Tests how a preflight report is written out. FindingLine renders one finding, SummaryLine counts
 * findings by severity, and TotalsLine states package size and web-address count.
 * WriteFindingLines writes a whole report as text lines, and WriteFindingJsonLines writes one JSON
 * object per line. ReportOf builds reports from a list of findings and fixed totals. The four
 * findings between them cover the severities warning, note and info.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <sstream>

#include "core/preflight/FindingsJson.h"
#include "core/preflight/FindingsText.h"

namespace glimforge {
namespace {

PreflightReport ReportOf(std::vector<Finding> findings) {
    PreflightReport report;
    report.findings = std::move(findings);
    // In order: files, bytes, content files and content bytes, as the totals line and the JSON
    // fields show. The web-address count is not among them.
    report.totals = {17, 20480, 3, 4096};
    return report;
}

const Finding kMissing =
    MakeFinding(FindingKind::MissingFile, "index.htm", "sky.jpg", 12, "Add the file on page 4.");
// A line of 0 is shown as no line: kMark and kScreen render without "line N".
const Finding kMark =
    MakeFinding(FindingKind::RegistrationFails, "clock.ocx", "clock.ocx", 0, "Clear its mark.");
const Finding kScreen =
    MakeFinding(FindingKind::ScreenNotHtml, "About", "moon.png", 0, "Make a page.");
// The reference holds double quotes. The text line prints them as they are inside its own quotes,
// while the JSON form must still parse back to the same string.
const Finding kWeb =
    MakeFinding(FindingKind::WebAddress, "index.htm", "http://example.com/\"x\"", 3, "Online.");

TEST(FindingsTextTest, LineNamesSeverityPagePlaceReferenceAndAdvice) {
    // MakeFinding takes no page, so the page shown follows from the finding: kScreen gives page 5
    // and the others page 4.
    const std::pair<Finding, const char*> rows[] = {
        {kMissing, "warning: page 4, index.htm line 12, \"sky.jpg\": Add the file on page 4."},
        {kMark, "warning: page 4, clock.ocx: Clear its mark."},
        {kScreen, "note: page 5, About, \"moon.png\": Make a page."},
        {kWeb, "info: page 4, index.htm line 3, \"http://example.com/\"x\"\": Online."},
    };
    for (const auto& [finding, line] : rows) {
        EXPECT_EQ(FindingLine(finding), line);
    }
}

// Every finding the Details list shows is counted.
TEST(FindingsTextTest, SummaryCountsEachSeverity) {
    // "No warnings or notes" appears only when both counts are 0, followed by "; N info" if there
    // are infos. Otherwise the parts are joined by commas, each singular or plural by its count.
    const std::pair<std::vector<Finding>, const char*> rows[] = {
        {{}, "No warnings or notes"},
        {{kWeb}, "No warnings or notes; 1 info"},
        {{kMissing}, "1 warning"},
        {{kScreen, kScreen}, "2 notes"},
        {{kScreen, kWeb, kWeb}, "1 note, 2 infos"},
        {{kMissing, kScreen, kMark, kWeb}, "2 warnings, 1 note, 1 info"},
    };
    for (const auto& [findings, summary] : rows) {
        EXPECT_EQ(SummaryLine(ReportOf(findings)), summary);
    }
}

TEST(FindingsTextTest, TotalsCountTheWebAddresses) {
    // The web-address count comes from the WebAddress findings, two in the second row, not from
    // the totals handed in.
    const std::pair<std::vector<Finding>, const char*> rows[] = {
        {{},
         "The package will hold 17 files of about 20480 bytes (3 content files of 4096 bytes); "
         "the pages use 0 web addresses."},
        {{kWeb, kMissing, kWeb},
         "The package will hold 17 files of about 20480 bytes (3 content files of 4096 bytes); "
         "the pages use 2 web addresses."},
    };
    for (const auto& [findings, totals] : rows) {
        EXPECT_EQ(TotalsLine(ReportOf(findings)), totals);
    }
}

TEST(FindingsTextTest, PlainFormEndsWithTheTotals) {
    std::ostringstream out;
    // The plain form is each FindingLine, then the totals line, each ending in a newline. With one
    // web address the totals line uses the singular.
    WriteFindingLines(ReportOf({kMissing, kWeb}), out);
    EXPECT_EQ(out.str(), FindingLine(kMissing) + "\n" + FindingLine(kWeb) + "\n" +
                             "The package will hold 17 files of about 20480 bytes (3 content "
                             "files of 4096 bytes); the pages use 1 web address.\n");
}

TEST(FindingsJsonTest, OneObjectALineWithTheTotalsLast) {
    std::ostringstream out;
    WriteFindingJsonLines(ReportOf({kMissing, kScreen, kWeb}), out);
    std::istringstream lines(out.str());
    std::vector<nlohmann::json> objects;
    // Each line must parse as JSON on its own.
    for (std::string sLine; std::getline(lines, sLine);) {
        objects.push_back(nlohmann::json::parse(sLine));
    }
    ASSERT_EQ(objects.size(), 4u);
    // The first object shows a finding's full set of fields. The totals object comes last with
    // kind "totals" and carries the web-address count.
    EXPECT_EQ(objects[0], nlohmann::json({{"severity", "warning"},
                                          {"kind", "missing-file"},
                                          {"page", 4},
                                          {"source", "index.htm"},
                                          {"line", 12},
                                          {"reference", "sky.jpg"},
                                          {"message", "Add the file on page 4."}}));
    EXPECT_EQ(objects[1]["severity"], "note");
    EXPECT_EQ(objects[1]["page"], 5);
    EXPECT_EQ(objects[2]["reference"], "http://example.com/\"x\"");
    EXPECT_EQ(objects[3]["kind"], "totals");
    EXPECT_EQ(objects[3]["files"], 17);
    EXPECT_EQ(objects[3]["bytes"], 20480);
    EXPECT_EQ(objects[3]["contentFiles"], 3);
    EXPECT_EQ(objects[3]["contentBytes"], 4096);
    EXPECT_EQ(objects[3]["webAddresses"], 1);
}

}  // namespace
}  // namespace glimforge
