#include <gtest/gtest.h>

#include <set>

#include "core/answers/AnswersFileReader.h"
#include "core/platform/NativePath.h"
#include "core/preflight/FindingsText.h"
#include "core/preflight/Preflight.h"

namespace glimforge {
namespace {

PreflightReport CheckExample(const std::string& sAnswersFile) {
    return RunPreflight(ReadAnswersFile(JoinPath(GLIMFORGE_EXAMPLES, sAnswersFile)));
}

TEST(ExamplesPreflightTest, SamplePassesWithoutWarningOrNote) {
    const PreflightReport report = CheckExample("night-sky.answers.json");
    for (const Finding& finding : report.findings) {
        ADD_FAILURE() << FindingLine(finding);
    }
    EXPECT_EQ(report.totals.files, 6u);
}

TEST(ExamplesPreflightTest, FaultyExampleShowsEveryKindAnAnswersFileCanHold) {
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
