/*
 * Tests the setup-complete window in two ways. CompletionWindowTest builds frmSetupComplete over
 * its own owner in an 8 pt face, and Display calls DisplaySetupInfo after queueing a scripted
 * action that works the modal window. Those tests check the directory text, its wrapping and
 * copying, and which closings start Setup.exe. CompletionAfterFinishTest goes from the wizard's
 * Finish page through generating the package to pressing Done. It checks that the package's
 * Setup.exe is started, or that a failed start is told once, and that the wizard closes either
 * way.
 */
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

// A missing control fails the current test without stopping it, and null is still returned to the
// caller.
template <typename Control>
Control* ControlOf(QDialog& window, const char* name) {
    auto* control = window.findChild<Control*>(name);
    EXPECT_NE(control, nullptr) << "no control named " << name;
    return control;
}

// The completion window over an owner of its own in the wizard's 8 pt face, filled with a
// package directory.
class CompletionWindowTest : public ::testing::Test {
protected:
    // The owner gets its font and is shown before the window is made. The action is queued before
    // DisplaySetupInfo, which shows the window and runs the action within the call. The window
    // itself lives only for this call.
    void Display(const QString& sSetupDir, ScriptedModalWindows::Action action) {
        QFont dialogFont(QStringLiteral("Liberation Sans"));
        dialogFont.setPointSizeF(8.0);
        owner.setFont(dialogFont);
        owner.show();
        frmSetupComplete complete(seams.Get(), &owner);
        seams.modalWindows.Expect(std::move(action));
        complete.DisplaySetupInfo(sSetupDir, &owner);
    }

    ScriptedSeams seams;
    QWidget owner;
};

// One way of closing: whether the box is ticked first, how the window is closed, and whether
// Setup.exe must then start.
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
    // The directory has blanks before and after it. The started path drops both and appends
    // Setup.exe right after the trailing separator, as the expected list below shows.
    const QString sSetupDir = "  /home/author/My Screen Savers/Night Sky/ ";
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
        // Started accumulates over the rows, so only what follows the count taken before this row
        // is compared. ExpectStart is queued only for rows that must start.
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
        EXPECT_EQ(started, row.starts ? QStringList{"/home/author/My Screen Savers/Night Sky/Setup.exe"}
                                      : QStringList{});
    }
}

TEST_F(CompletionWindowTest, LabelShowsTheDirectoryAsPassedAfterAnEmptyLine) {
    // The trailing blank stays in the label: the directory shows exactly as passed, after the
    // introduction and an empty line.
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

// The whole directory shows, wrapped within the window with or without blanks to wrap at,
// and the author can select and copy it.
TEST_F(CompletionWindowTest, WholeDirectoryWrapsWithinTheWindowAndCanBeCopied) {
    // The first path has no blank to wrap at, the second has many, and the third repeats a long
    // folder name eight times so that it is wider than the window.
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

            // The clipboard is cleared first, so a copy that did nothing cannot pass on an earlier
            // text. Ctrl+A and Ctrl+C go to the text control itself.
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
        // The package directory is created with blanks in its path and a trailing separator, so
        // Setup.exe can be appended to the destination field directly.
        const std::string sDirectory = WithTrailingSeparator(workFolder / "My Screen Savers" + kPathSeparator + "Night Sky");
        std::filesystem::create_directories(ToNativePath(sDirectory));
        OpenWizard();
        SetText("txtSetupDest", QString::fromStdString(sDirectory));
        GoToPage(Page::Finish);
        sSetupExe = Text("txtSetupDest") + "Setup.exe";
        // Done is queued for the completion window that generating the package shows.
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
    // The start is made to fail with this reason, and that same text must then appear once in a
    // warning box titled Glimforge.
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
