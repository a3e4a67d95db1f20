#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QPushButton>
#include <QTest>
#include <functional>

#include "core/platform/NativePath.h"
#include "gui/widgets/SelectableText.h"
#include "gui/windows/frmSetupComplete.h"
#include "support/WizardFixture.h"

namespace glimforge::test {
namespace {

const QString kIntroduction = "All of the necessary setup files for your screen saver have been placed in:";

template <typename Control>
Control* ControlOf(QDialog& window, const char* name) {
    auto* control = window.findChild<Control*>(name);
    EXPECT_NE(control, nullptr) << "no control named " << name;
    return control;
}

GenerationOutcome EveryStepDone() {
    GenerationOutcome outcome;
    outcome.steps.fill(StepResult::Done);
    return outcome;
}

// The completion window over an owner of its own in the wizard's 8 pt face, filled with a
// package directory and how the run went.
class CompletionWindowTest : public ::testing::Test {
protected:
    void Display(const QString& sSetupDir, ScriptedModalWindows::Action action,
                 const GenerationOutcome& outcome = EveryStepDone()) {
        QFont dialogFont(QStringLiteral("Liberation Sans"));
        dialogFont.setPointSizeF(8.0);
        owner.setFont(dialogFont);
        owner.show();
        frmSetupComplete complete(seams.Get(), &owner);
        seams.modalWindows.Expect(std::move(action));
        complete.DisplaySetupInfo(sSetupDir, outcome, &owner);
    }

    // A package directory whose path holds blanks, with a Setup.exe in it.
    std::string PackageWithSetup() const {
        const std::string sDirectory =
            WithTrailingSeparator(JoinPath(folder / "My Screen Savers", "Night Sky"));
        WriteTextFile(sDirectory + "Setup.exe", "setup");
        return sDirectory;
    }

    ScriptedSeams seams;
    QWidget owner;
    TempFolder folder;
};

struct ClosingRow {
    const char* how;
    bool ticked;
    std::function<void(QDialog&)> close;
    bool starts;
};

void PressDone(QDialog& window) {
    QTest::mouseClick(ControlOf<QPushButton>(window, "cmdDone"), Qt::LeftButton);
}

TEST_F(CompletionWindowTest, DoneStartsSetupOnlyWhenTickedAndEveryWayCloses) {
    const std::string sPackage = PackageWithSetup();
    const QString sSetupDir = "  " + QString::fromStdString(sPackage) + " ";
    const ClosingRow rows[] = {
        {"Done, ticked", true, PressDone, true},
        {"Done, cleared", false, PressDone, false},
        {"Enter, ticked", true,
         [](QDialog& window) { QTest::keyClick(ControlOf<QCheckBox>(window, "chkTestSetup"), Qt::Key_Return); },
         true},
        {"close box, ticked", true, [](QDialog& window) { window.close(); }, false},
        {"Escape, then the close box", true,
         [](QDialog& window) {
             QTest::keyClick(&window, Qt::Key_Escape);
             EXPECT_TRUE(window.isVisible()) << "Escape closed the window";
             window.close();
         },
         false},
    };
    for (const ClosingRow& row : rows) {
        SCOPED_TRACE(row.how);
        const int iStartedBefore = seams.processStarter.Started().size();
        if (row.starts) {
            seams.processStarter.ExpectStart();
        }
        Display(sSetupDir, [&](QDialog& window) {
            auto* chkTestSetup = ControlOf<QCheckBox>(window, "chkTestSetup");
            EXPECT_TRUE(chkTestSetup->isChecked()) << "the box must be ticked when the window opens";
            chkTestSetup->setChecked(row.ticked);
            row.close(window);
        });
        const QStringList started = seams.processStarter.Started().mid(iStartedBefore);
        EXPECT_EQ(started, row.starts ? QStringList{QString::fromStdString(sPackage + "Setup.exe")}
                                      : QStringList{});
    }
}

TEST_F(CompletionWindowTest, LabelShowsTheDirectoryAsPassedAfterAnEmptyLine) {
    const QString sSetupDir = "C:\\My Screen Savers\\Night Sky\\ ";
    Display(sSetupDir, [&](QDialog& window) {
        EXPECT_EQ(window.windowTitle(), "Setup file creation complete");
        EXPECT_EQ(ControlOf<SelectableText>(window, "lblSetupDir")->Text(),
                  kIntroduction + "\n\n" + sSetupDir);
        EXPECT_TRUE(ControlOf<QPushButton>(window, "cmdDone")->isDefault());
        EXPECT_EQ(window.parentWidget(), &owner);
        window.close();
    });
}

// After failed steps nothing claims success: the window says which steps failed, and
// offers Setup.exe only when the package has one, and then unticked.
TEST_F(CompletionWindowTest, AfterFailedStepsTheWindowSaysWhichAndOffersNoMissingSetup) {
    GenerationOutcome outcome = EveryStepDone();
    outcome.steps[static_cast<std::size_t>(GenerationStep::SetupKitCopy)] = StepResult::Failed;
    outcome.steps[static_cast<std::size_t>(GenerationStep::ContentCopy)] = StepResult::Failed;
    struct SetupRow {
        const char* name;
        QString directory;
        bool offered;
    };
    const SetupRow rows[] = {
        {"Setup.exe missing", QString::fromStdString(WithTrailingSeparator(folder / "empty")), false},
        {"Setup.exe there", QString::fromStdString(PackageWithSetup()), true},
    };
    for (const SetupRow& row : rows) {
        SCOPED_TRACE(row.name);
        Display(
            row.directory,
            [&](QDialog& window) {
                EXPECT_EQ(window.windowTitle(), "Setup file creation incomplete");
                const QString sText = ControlOf<SelectableText>(window, "lblSetupDir")->Text();
                EXPECT_EQ(sText, "The package is incomplete: 2 of 6 steps failed:\n"
                                 "Step 2 of 6: Copying the setup kit\n"
                                 "Step 4 of 6: Copying the content files\n"
                                 "The other steps were done.\n\n"
                                 "The package directory:\n\n" +
                                     row.directory);
                EXPECT_FALSE(sText.contains("All of the necessary setup files"));
                auto* chkTestSetup = ControlOf<QCheckBox>(window, "chkTestSetup");
                EXPECT_FALSE(chkTestSetup->isChecked());
                EXPECT_EQ(chkTestSetup->isEnabled(), row.offered);
                PressDone(window);
            },
            outcome);
        EXPECT_TRUE(seams.processStarter.Started().isEmpty());
    }
}

// The whole directory shows, wrapped within the window with or without blanks to wrap at,
// and the author can select and copy it.
TEST_F(CompletionWindowTest, WholeDirectoryWrapsWithinTheWindowAndCanBeCopied) {
    const QString paths[] = {
        "/home/author/Documents/ScreenSavers/Packages/2024/NightSky-final-version/package/",
        "C:\\Users\\Author\\Documents\\My Screen Savers\\Packages for the Web\\2024\\Night Sky\\",
        "C:\\" + QString("A Folder With A Long Name\\").repeated(8) + "Night Sky\\",
    };
    for (const QString& sSetupDir : paths) {
        SCOPED_TRACE(sSetupDir.toStdString());
        Display(sSetupDir, [&](QDialog& window) {
            auto* text = ControlOf<SelectableText>(window, "lblSetupDir");
            EXPECT_EQ(text->Text(), kIntroduction + "\n\n" + sSetupDir);
            EXPECT_LE(text->WholeTextHeight(), text->height()) << "the text is cut off";
            EXPECT_LE(text->geometry().bottom(),
                      ControlOf<QCheckBox>(window, "chkTestSetup")->geometry().top());
            EXPECT_LE(ControlOf<QPushButton>(window, "cmdDone")->geometry().bottom(),
                      window.height());

            QApplication::clipboard()->clear();
            QTest::keyClick(text, Qt::Key_A, Qt::ControlModifier);
            QTest::keyClick(text, Qt::Key_C, Qt::ControlModifier);
            EXPECT_EQ(QApplication::clipboard()->text(), text->Text());
            EXPECT_EQ(text->Text(), kIntroduction + "\n\n" + sSetupDir) << "the copy changed it";
            window.close();
        });
    }
}

// From Finish to the end of the run, with a package directory whose path holds blanks.
class CompletionAfterFinishTest : public WizardFixture {
protected:
    void SetUp() override {
        WizardFixture::SetUp();
        const std::string sDirectory = WithTrailingSeparator(workFolder / "My Screen Savers" + kPathSeparator + "Night Sky");
        std::filesystem::create_directories(ToNativePath(sDirectory));
        OpenWizard();
        SetText("txtSetupDest", QString::fromStdString(sDirectory));
        GoToPage(Page::Finish);
        sSetupExe = Text("txtSetupDest") + "Setup.exe";
        seams.modalWindows.Expect(PressDone);
    }

    QString sSetupExe;
};

TEST_F(CompletionAfterFinishTest, DoneStartsThePackagesOwnSetupExe) {
    seams.processStarter.ExpectStart();
    Click("cmdGenSetup");
    EXPECT_EQ(seams.processStarter.Started(), QStringList{sSetupExe});
    EXPECT_TRUE(Exists(sSetupExe.toStdString()));
    EXPECT_FALSE(wizard->isVisible());
}

TEST_F(CompletionAfterFinishTest, AStartThatFailsIsExplainedOnceAndTheWizardStillCloses) {
    const QString sReason = "The file \"" + sSetupExe + "\" does not exist.";
    seams.processStarter.ExpectStart(sReason);
    seams.messageBoxes.Expect({MessageId::SetupNotStarted, MessageIcon::Warning, MessageButtons::Ok, "Glimforge",
                               sReason});
    Click("cmdGenSetup");
    EXPECT_EQ(seams.processStarter.Started().size(), 1);
    EXPECT_EQ(seams.messageBoxes.Shown().size(), 1u);
    EXPECT_FALSE(wizard->isVisible());
}

}  // namespace
}  // namespace glimforge::test
