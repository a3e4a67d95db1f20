#include <filesystem>

#include "core/platform/FolderLock.h"
#include "core/platform/NativePath.h"
#include "support/WizardFixture.h"

namespace glimforge::test {
namespace {

namespace fs = std::filesystem;

// Finish holds the destination for its run: another run's hold, or files that came
// after page 2, are told, nothing is written and the wizard stays on page 7.
class FinishClaimTest : public WizardFixture {
protected:
    void SetUp() override {
        WizardFixture::SetUp();
        OpenWizard();
        GoToPage(Page::Finish);
    }

    void FinishIsRefused(const QString& sTold) {
        seams.messageBoxes.Expect({MessageId::DestinationInUse, MessageIcon::Warning,
                                   MessageButtons::Ok, QStringLiteral("Glimforge"), sTold});
        Click("cmdGenSetup");
        EXPECT_EQ(CurrentPage(), Page::Finish);
        EXPECT_TRUE(seams.modalWindows.Shown().isEmpty());
    }
};

TEST_F(FinishClaimTest, AnotherRunsHoldIsToldAndNothingIsWritten) {
    {
        FolderLock otherRun;
        std::string sReason;
        ASSERT_EQ(otherRun.Take(packageDirectory, sReason), FolderLock::Outcome::Taken);
        FinishIsRefused("Another run of the setup wizard is writing a package into this directory");
        EXPECT_TRUE(fs::is_empty(ToNativePath(packageDirectory)));
    }
    seams.modalWindows.Expect([](QDialog& complete) { complete.close(); });
    Click("cmdGenSetup");  // the other run has ended
    EXPECT_TRUE(Exists(packageDirectory + "Setup.lst"));
}

TEST_F(FinishClaimTest, FilesThatCameAfterPageTwoAreToldAndLeftAlone) {
    WriteTextFile(packageDirectory + "Setup.lst", "another package's");
    FinishIsRefused("It now holds files: Setup.lst.");
    EXPECT_EQ(ReadTextFile(packageDirectory + "Setup.lst"), "another package's");
    EXPECT_EQ(std::distance(fs::directory_iterator(ToNativePath(packageDirectory)),
                            fs::directory_iterator()),
              1);
}

// A folder the package makes, found at Finish, holding what the author put there.
TEST_F(FinishClaimTest, APackageFolderHoldingTheAuthorsFileIsToldAndLeftAlone) {
    WriteTextFile(JoinPath(packageDirectory + "dependencies", "notes.txt"), "the author's");
    FinishIsRefused("It holds the folder \"dependencies\", whose name the package takes for a "
                    "folder of its own.");
    EXPECT_EQ(ReadTextFile(JoinPath(packageDirectory + "dependencies", "notes.txt")),
              "the author's");
}

// What a cut run left is removed at Finish, and the author is told before the run.
TEST_F(FinishClaimTest, ACutRunsLeftoversAreRemovedAndTold) {
    fs::create_directory(ToNativePath(packageDirectory + "dependencies"));
    WriteTextFile(packageDirectory + "~glf0123abcd.tmp", "half a copy");
    seams.messageBoxes.Expect(
        {MessageId::LeftoversRemoved, MessageIcon::Information, MessageButtons::Ok,
         QStringLiteral("Glimforge"),
         "The setup wizard has removed what a run of it leaves behind in this directory "
         "when it is cut off: \"~glf0123abcd.tmp\", \"dependencies\"."});
    seams.modalWindows.Expect([](QDialog& complete) { complete.close(); });
    Click("cmdGenSetup");
    EXPECT_FALSE(Exists(packageDirectory + "~glf0123abcd.tmp"));
    EXPECT_TRUE(Exists(packageDirectory + "Setup.lst"));
    EXPECT_EQ(seams.messageBoxes.Shown().size(), 1u) << "no step failed";
}

}  // namespace
}  // namespace glimforge::test
