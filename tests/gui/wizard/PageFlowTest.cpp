/*
 * Tests how the wizard moves between its seven pages, checking each page's title, tips, picture,
 * input panel and buttons against kPages. Further tests cover what Enter and Esc press, entries
 * kept through Back and Next, Cancel and the close box closing with nothing written, and Finish.
 * In the Finish test, a failing step is reported under the wait pointer, the package is still
 * written, and the completion window is shown before the wizard closes. Message boxes and modal
 * windows are scripted through the fixture's seams before the action that shows them.
 */
#include <QApplication>
#include <QComboBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTest>

#include "gui/widgets/CloseScreenSaver.h"
#include "core/platform/NativePath.h"
#include "gui/seams/WaitPointer.h"
#include "support/WizardFixture.h"

namespace glimforge::test {
namespace {

class PageFlowTest : public WizardFixture {
protected:
    void SetUp() override {
        WizardFixture::SetUp();
        OpenWizard();
    }

    QString Tips() const { return Text("lblTips"); }
};

// Expected look of one page: title, the start of the tips text, the closing question, and which of
// Back, Next and Finish are enabled.
struct PageRow {
    Page page;
    const char* title;
    const char* tipsStart;
    const char* question;  // "" for page 7
    bool back, next, finish;
};

// On the last page tipsStart is the whole tips text, as checked below.
const PageRow kPages[] = {
    {Page::Name, "Naming the Screen Saver", "The wizard will convert your Internet", "What would you like to call your Screen Saver?", false, true, false},
    {Page::Destination, "Selecting the Setup Destination", "The wizard will place all of the necessary setup files", "Where would you like the wizard to put the files?", true, true, false},
    {Page::Dependencies, "Adding Screen Saver Dependencies", "Selecting a dependency below will add additional files to your setup program.  Please view Help", "What technologies does your screen saver require?", true, true, false},
    {Page::Content, "Gathering the Content", "Using the Add button below", "What content would you like to distribute with your screen saver?", true, true, false},
    {Page::Screens, "Putting It All Together", "For each screen saver screen listed below", "What HTML files will be used for which screens?", true, true, false},
    {Page::Closing, "Closing the Screen Saver", "Using the check boxes below", "How can the user close the screen saver?", true, true, false},
    {Page::Finish, "That's all the information the Wizard needs.", "Select the Back button to change or review your settings.", "", true, false, true},
};

TEST_F(PageFlowTest, EachPageShowsItsTextsPictureAndButtons) {
    for (const PageRow& row : kPages) {
        GoToPage(row.page);
        SCOPED_TRACE(PageNumberOf(row.page));
        EXPECT_EQ(CurrentPage(), row.page);
        EXPECT_EQ(Text("lblTitle"), row.title);
        EXPECT_TRUE(Tips().startsWith(row.tipsStart)) << Tips().toStdString();
        if (*row.question) {
            // Pages with a question end their tips in a blank line followed by that question.
            EXPECT_TRUE(Tips().endsWith(QStringLiteral("\n\n") + row.question)) << Tips().toStdString();
        } else {
            EXPECT_EQ(Tips(), row.tipsStart);
        }
        const QImage shown = Find<QLabel>("picSection")->pixmap().toImage();
        // The resource image is converted to the shown image's format so that only pixels are
        // compared, e.g. page 3 loads :/images/page3.png.
        EXPECT_EQ(shown, QImage(QStringLiteral(":/images/page%1.png").arg(PageNumberOf(row.page))).convertToFormat(shown.format()));
        EXPECT_TRUE(Find<QWidget>(QStringLiteral("picInputs%1").arg(PageNumberOf(row.page)))->isVisible());
        EXPECT_EQ(IsEnabled("cmdBack"), row.back);
        EXPECT_EQ(IsEnabled("cmdNext"), row.next);
        EXPECT_EQ(IsEnabled("cmdGenSetup"), row.finish);
        EXPECT_TRUE(IsEnabled("cmdCancel"));
    }
}

TEST_F(PageFlowTest, EnterOnPageSevenDoesNotAdvance) {
    GoToPage(Page::Finish);
    // On the last page Enter neither advances nor closes the wizard.
    QTest::keyClick(wizard.get(), Qt::Key_Return);
    EXPECT_EQ(CurrentPage(), Page::Finish);
    EXPECT_TRUE(wizard->isVisible());
}

TEST_F(PageFlowTest, EnterRightAfterArrivingOnPageSevenStartsNothing) {
    QApplication::setActiveWindow(wizard.get());
    GoToPage(Page::Closing);
    // Focusing Next makes this Enter press it, arriving on page 7 with focus wherever the page
    // change leaves it.
    Find<QPushButton>("cmdNext")->setFocus();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    ASSERT_EQ(CurrentPage(), Page::Finish);

    // Strict seams: a save dialog or a completion window would fail the test.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    EXPECT_EQ(CurrentPage(), Page::Finish);
    EXPECT_TRUE(wizard->isVisible());
    // Nothing was written to the package folder, so the second Enter started no package.
    EXPECT_TRUE(std::filesystem::is_empty(ToNativePath(packageDirectory)));
}

TEST_F(PageFlowTest, EnterPressesNext) {
    SetText("txtName", "Night Sky");
    // On the first page Enter presses Next.
    QTest::keyClick(wizard.get(), Qt::Key_Return);
    EXPECT_EQ(CurrentPage(), Page::Destination);
}

TEST_F(PageFlowTest, EveryEntrySurvivesBackAndNext) {
    SetText("txtName", "Night Sky");
    SetText("txtSetupDest", QString::fromStdString(packageDirectory));
    SetText("cboStartup", "http://example.com/stars/");
    SetText("cboHelp", "help.htm");
    SetText("txtAboutWidth", "400");
    Find<CloseScreenSaver>("ctlClosing")->SetClosingOption(2, false);
    GoToPage(Page::Finish);
    // Six Backs from page 7 reach page 1, and going forward again runs every page's check on the
    // kept entries.
    for (int i = 0; i < 6; ++i) {
        Click("cmdBack");
    }
    EXPECT_EQ(CurrentPage(), Page::Name);
    GoToPage(Page::Finish);

    const PackageAnswers answers = wizard->CollectAnswers();
    EXPECT_EQ(answers.name, "Night Sky");
    // rfind with position 0 tests for a prefix, so the stored directory only has to begin with
    // what was typed.
    EXPECT_EQ(answers.packageDirectory.rfind(packageDirectory, 0), 0u);
    EXPECT_EQ(answers.screens.startup, "http://example.com/stars/");
    EXPECT_EQ(answers.screens.help, "help.htm");
    EXPECT_EQ(answers.screens.aboutWidth, "400");
    // Never typed by this test, so these are the values the wizard supplies itself.
    EXPECT_EQ(answers.screens.aboutHeight, "290");
    EXPECT_EQ(answers.screens.propertiesHeight, "130");
    EXPECT_EQ(answers.closingOptions, (std::array<bool, 4>{true, false, true, true}));
}

TEST_F(PageFlowTest, CancelAnsweredNoStaysAndYesClosesWithNothingWritten) {
    // Cancel asks a question on any page; No keeps the page, and Yes closes with nothing written.
    GoToPage(Page::Dependencies);
    const ExpectedMessage question{MessageId::CancelQuestion, MessageIcon::Question, MessageButtons::YesNo,
                                   "Glimforge - Setup Wizard"};
    seams.messageBoxes.Expect(question, MessageAnswer::No);
    Click("cmdCancel");
    EXPECT_EQ(CurrentPage(), Page::Dependencies);
    EXPECT_TRUE(wizard->isVisible());

    seams.messageBoxes.Expect(question, MessageAnswer::No);
    QTest::keyClick(wizard.get(), Qt::Key_Escape);  // Esc presses Cancel
    EXPECT_TRUE(wizard->isVisible());

    seams.messageBoxes.Expect(question, MessageAnswer::Yes);
    Click("cmdCancel");
    EXPECT_FALSE(wizard->isVisible());
    EXPECT_TRUE(std::filesystem::is_empty(ToNativePath(packageDirectory)));
}

TEST_F(PageFlowTest, CloseBoxClosesWithoutAQuestion) {
    GoToPage(Page::Finish);
    wizard->close();  // scripted message boxes fail the test on any question
    EXPECT_FALSE(wizard->isVisible());
    EXPECT_TRUE(std::filesystem::is_empty(ToNativePath(packageDirectory)));
}

TEST_F(PageFlowTest, FinishWritesThePackageThenShowsCompletionAndCloses) {
    // Removing the host file makes step 1 of 6 fail, and the test expects an error for that step
    // but the rest of the package still written.
    std::filesystem::remove(ToNativePath(appFolder.SetupKitFile("Glimvane.sss")));
    GoToPage(Page::Finish);
    seams.messageBoxes.Expect({MessageId::StepFailed, MessageIcon::Error, MessageButtons::Ok, "Glimforge",
                               "Step 1 of 6: Copying the screen saver host failed.\r\nThe file"});
    bool bHourglassAtCompletion = true;
    // Records whether the wait pointer is shown while the completion window is up, then closes the
    // window so the click can return.
    seams.modalWindows.Expect([&](QDialog& complete) {
        bHourglassAtCompletion = IsWaitPointerShown();
        complete.close();
    });
    Click("cmdGenSetup");

    ASSERT_EQ(seams.messageBoxes.Shown().size(), 1u);
    EXPECT_TRUE(seams.messageBoxes.Shown()[0].bWaitPointer);  // the failing step's box, under the hourglass
    EXPECT_FALSE(bHourglassAtCompletion);
    EXPECT_EQ(seams.modalWindows.Shown(), QStringList{"frmSetupComplete"});
    // Setup.exe is written even though step 1 failed.
    EXPECT_TRUE(Exists(packageDirectory + "Setup.exe"));
    EXPECT_FALSE(wizard->isVisible());
}

}  // namespace
}  // namespace glimforge::test
