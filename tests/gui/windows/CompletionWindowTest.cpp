#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <functional>

#include "core/platform/NativePath.h"
#include "support/WizardFixture.h"
#include "gui/windows/frmSetupComplete.h"

namespace glimforge::test {
namespace {

const QString kIntroduction = "All of the necessary setup files for your screen saver have been placed in:";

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
    const QString sSetupDir = "C:\\My Screen Savers\\Night Sky\\ ";
    Display(sSetupDir, [&](QDialog& window) {
        EXPECT_EQ(window.windowTitle(), "Setup file creation complete");
        EXPECT_EQ(ControlOf<QLabel>(window, "lblSetupDir")->text(), kIntroduction + "\n\n" + sSetupDir);
        EXPECT_TRUE(ControlOf<QPushButton>(window, "cmdDone")->isDefault());
        EXPECT_EQ(window.parentWidget(), &owner);
        window.close();
    });
}

TEST_F(CompletionWindowTest, LongDirectoryLosesItsMiddleAndKeepsItsEndsTheEmptyLineAndAToolTip) {
    const QString sSetupDir =
        "C:\\" + QString("A Folder With A Long Name\\").repeated(8) + "Night Sky\\";
    Display(sSetupDir, [&](QDialog& window) {
        auto* label = ControlOf<QLabel>(window, "lblSetupDir");
        const QStringList lines = label->text().split('\n');
        ASSERT_EQ(lines.size(), 3);
        EXPECT_EQ(lines[0], kIntroduction);
        EXPECT_EQ(lines[1], "");
        EXPECT_TRUE(lines[2].startsWith("C:\\A Folder")) << lines[2].toStdString();
        EXPECT_TRUE(lines[2].endsWith("\\Night Sky\\")) << lines[2].toStdString();
        EXPECT_LE(label->fontMetrics().horizontalAdvance(lines[2]), label->contentsRect().width());
#ifndef _WIN32  // Wine stands in a wider face, in whole pixels, for the 8-point one Windows has
        EXPECT_LE(label->heightForWidth(label->width()), label->height())
            << "the text is cut off at the bottom";
#endif
        EXPECT_EQ(label->toolTip(), sSetupDir);
        window.close();
    });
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
