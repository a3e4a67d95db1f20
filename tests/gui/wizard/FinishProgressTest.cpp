/*
 * Runs Finish on a package whose second content file was deleted after it was listed, and inspects
 * frmProgress from inside the callback for the failure box the run shows. That callback checks
 * four things: the progress window is the active modal widget, an event loop runs on the wizard's
 * thread, the step label and counters show the copy partway through, and a click on Back is
 * ignored. The completion-window callback then checks that the progress window is gone. Both
 * callbacks fire within the single click on cmdGenSetup.
 */
#include <QApplication>
#include <QLabel>
#include <QLocale>
#include <QProgressBar>
#include <QPushButton>
#include <QTest>
#include <QThread>

#include "core/generator/GenerationStep.h"
#include "core/platform/NativePath.h"
#include "gui/seams/WaitPointer.h"
#include "gui/windows/frmProgress.h"
#include "support/WizardFixture.h"

namespace glimforge::test {
namespace {

// Finish with three content files of 100, 200 and 300 bytes, the second gone since it was
// listed: the content copy fails after one file, and its failure shows in the middle of the run.
class FinishProgressTest : public WizardFixture {
protected:
    void SetUp() override {
        WizardFixture::SetUp();
        OpenWizard();
        GoToPage(Page::Content);
        QStringList paths;
        for (const auto& [sName, iSize] :
             {std::pair{"index.htm", 100}, {"stars.gif", 200}, {"chime.wav", 300}}) {
            paths.push_back(QString::fromStdString(JoinPath(workFolder / "content", sName)));
            WriteTextFile(paths.back().toStdString(), std::string(static_cast<size_t>(iSize), 'x'));
        }
        AddContentFiles(paths);
        // Removed after AddContentFiles, so the list still holds three entries, but page 7's
        // pre-flight counts only 100 + 300 = 400 bytes.
        std::filesystem::remove(ToNativePath(paths[1].toStdString()));
        GoToPage(Page::Finish);
    }

    template <typename Control>
    Control* InProgress(const char* name) const {
        auto* progress = wizard->findChild<frmProgress*>();
        // Null when no progress window exists, as after the run.
        return progress ? progress->findChild<Control*>(name) : nullptr;
    }
};

TEST_F(FinishProgressTest, WizardTakesNoInputButKeepsHandlingEventsWhileTheRunShowsHowFarItIs) {
    const ExpectedMessage failure{MessageId::StepFailed, MessageIcon::Error, MessageButtons::Ok,
                                  "Glimforge", "stars.gif"};
    seams.messageBoxes.Expect(failure, [&] {
        auto* progress = wizard->findChild<frmProgress*>();
        ASSERT_NE(progress, nullptr);
        EXPECT_TRUE(progress->isVisible());
        EXPECT_EQ(QApplication::activeModalWidget(), progress);
        EXPECT_EQ(QThread::currentThread(), wizard->thread())
            << "a failure is told on the window's thread";
        EXPECT_GE(QThread::currentThread()->loopLevel(), 1)
            << "no event loop runs: the wizard cannot paint";
        EXPECT_TRUE(IsWaitPointerShown());

        EXPECT_EQ(InProgress<QLabel>("lblStep")->text().toStdString(),
                  StepHeading(GenerationStep::ContentCopy));
        // 100 of the 400 bytes that the pre-flight check found when page 7 showed.
        const QProgressBar* bar = InProgress<QProgressBar>("prgCopied");
        // Only the ratio is checked, since the bar's maximum is not fixed here.
        EXPECT_EQ(bar->value(), bar->maximum() / 4);
        const QLocale locale;
        // Files are counted against the three listed and bytes against the 400 found, both in the
        // locale's traditional one-decimal size format.
        EXPECT_EQ(InProgress<QLabel>("lblCopied")->text(),
                  "1 of 3 files, " +
                      locale.formattedDataSize(100, 1, QLocale::DataSizeTraditionalFormat) +
                      " of " +
                      locale.formattedDataSize(400, 1, QLocale::DataSizeTraditionalFormat));

        // Through the window, as a person's click comes, not straight to the button.
        auto* back = Find<QPushButton>("cmdBack");
        QTest::mouseClick(wizard->windowHandle(), Qt::LeftButton, {},
                          back->mapTo(wizard.get(), back->rect().center()));
        EXPECT_EQ(CurrentPage(), Page::Finish) << "the wizard took a click during the run";
    });
    seams.modalWindows.Expect([&](QDialog& complete) {
        EXPECT_EQ(wizard->findChild<frmProgress*>(), nullptr)
            << "the progress window outlived the run";
        complete.close();
    });
    // The whole run happens within this click, and both callbacks above fire during it.
    Click("cmdGenSetup");

    // The failure box was shown, so the checks in its callback ran.
    EXPECT_TRUE(seams.messageBoxes.AllShown());
    EXPECT_TRUE(Exists(packageDirectory + "Setup.exe"));
    EXPECT_TRUE(Exists(JoinPath(packageDirectory + "support", "Night Sky.ini")))
        << "the run went on after the failure";
}

}  // namespace
}  // namespace glimforge::test
