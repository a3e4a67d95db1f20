/*
 * Runs the preflight check on answers files from the examples folder. Each file is read, planned
 * against a test application folder and checked. The sample must give no finding at all. The
 * faulty example must give exactly a fixed set of finding kinds.
 */
#include <gtest/gtest.h>

#include <set>

#include "core/answers/AnswersFileReader.h"
#include "core/platform/NativePath.h"
#include "core/preflight/FindingsText.h"
#include "core/preflight/Preflight.h"
#include "support/AppFolderFixture.h"

namespace glimforge {
namespace {

PreflightReport CheckExample(const std::string& sAnswersFile) {
    // PlanPackage takes the application folder's path; the fixture provides one for the length of
    // this call.
    const test::AppFolderFixture appFolder;
    const PackageAnswers answers =
        ReadAnswersFile(JoinPath(GLIMFORGE_EXAMPLES, sAnswersFile)).answers;
    return RunPreflight(answers, PlanPackage(answers, appFolder.Path()));
}

TEST(ExamplesPreflightTest, SamplePassesWithoutWarningOrNote) {
    const PreflightReport report = CheckExample("night-sky.answers.json");
    for (const Finding& finding : report.findings) {
        // Every finding, whatever its severity, fails the test and is printed as its text line.
        ADD_FAILURE() << FindingLine(finding);
    }
    EXPECT_EQ(report.totals.contentFiles, 6u);
    EXPECT_EQ(report.totals.files, 6u + 11u) << "with the host, the kit and the settings file";
}

TEST(ExamplesPreflightTest, FaultyExampleShowsEveryKindAnAnswersFileCanHold) {
    // Kinds go into a set, so the comparison checks which kinds appear, not how often.
    std::set<FindingKind> kinds;
    for (const Finding& finding : CheckExample("faulty-sky.answers.json").findings) {
        kinds.insert(finding.kind);
    }
    // A content file that cannot be read is refused by the answers file itself.
    EXPECT_EQ(kinds,
              (std::set<FindingKind>{FindingKind::MissingFile, FindingKind::FileInSubfolder,
                                     FindingKind::AbsolutePath, FindingKind::LetterCase,
                                     FindingKind::WebAddress, FindingKind::BrokenPage,
                                     FindingKind::ScreenNotHtml, FindingKind::RegistrationFails,
                                     FindingKind::RegistrationMissing}));
}

}  // namespace
}  // namespace glimforge
