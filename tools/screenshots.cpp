// Saves a picture of each wizard page and of the pre-flight check's findings, the
// completion, About and File Details windows, to look at the windows as an author sees them.
// Usage: glimforge_screenshots OUTPUT_FOLDER (run under a display, e.g. xvfb-run).
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTemporaryDir>

#include "core/content/HelpDocuments.h"
#include "gui/seams/QtSeams.h"
#include "gui/windows/frmProgress.h"
#include "gui/windows/frmSetupComplete.h"
#include "gui/wizard/frmSetup.h"
#include "gui/wizard/pages/ContentPage.h"

namespace {

// Saves each modal window as it opens, under the next name, and closes it.
class GrabbingModalWindows : public glimforge::ModalWindows {
public:
    GrabbingModalWindows(const QDir& output, QStringList names) : m_output(output), m_names(std::move(names)) {}
    void ShowModal(QDialog& window) override {
        window.show();
        QApplication::processEvents();
        const QString sFile = m_output.filePath(m_names.takeFirst());
        if (!window.grab().save(sFile)) {
            qCritical("cannot write %s", qPrintable(sFile));
        }
        window.close();
    }

private:
    QDir m_output;
    QStringList m_names;
};

}  // namespace

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    if (argc != 2) {
        qCritical("usage: glimforge_screenshots OUTPUT_FOLDER");
        return 2;
    }
    const QDir output(QString::fromLocal8Bit(argv[1]));
    glimforge::QtSeams realSeams;
    GrabbingModalWindows grabber(output,
                                 {QStringLiteral("preflight.png"), QStringLiteral("complete.png"),
                                  QStringLiteral("complete-long.png"), QStringLiteral("about.png"),
                                  QStringLiteral("filedetails.png")});
    const glimforge::Seams real = realSeams.Get();
    const glimforge::Seams seams{real.messageBoxes, real.fileDialogs, grabber, real.browser,
                                 real.processStarter};
    const std::string sAppFolder = QApplication::applicationDirPath().toStdString();
    QTemporaryDir packageFolder;
    glimforge::frmSetup wizard(seams, sAppFolder);
    wizard.show();
    // The pages filled as an author would: content as the Windows dialog hands it over,
    // and one file that exists here, for its details.
    wizard.findChild<QLineEdit*>(QStringLiteral("txtName"))->setText(QStringLiteral("Night Sky"));
    wizard.findChild<QLineEdit*>(QStringLiteral("txtSetupDest"))->setText(packageFolder.path());
    const std::string sHelpPage = glimforge::HelpPagePath(sAppFolder);
    auto* content = wizard.findChild<glimforge::ContentPage*>(QStringLiteral("picInputs4"));
    content->AddFilesToList({QStringLiteral("C:\\My Content\\Night Sky\\index.htm"),
                             QStringLiteral("C:\\My Content\\Night Sky\\preview.htm"),
                             QStringLiteral("C:\\My Content\\Night Sky\\about.htm"),
                             QStringLiteral("C:\\My Content\\Night Sky\\moon.png"), QString::fromStdString(sHelpPage)});
    wizard.findChild<QComboBox*>(QStringLiteral("cboStartup"))->setCurrentText(QStringLiteral("index.htm"));
    auto* next = wizard.findChild<QPushButton*>(QStringLiteral("cmdNext"));
    for (int iPage = 1; iPage <= glimforge::kPageCount; ++iPage) {
        QApplication::processEvents();
        const QString sFile = output.filePath(QStringLiteral("page%1.png").arg(iPage));
        if (!wizard.grab().save(sFile)) {
            qCritical("cannot write %s", qPrintable(sFile));
            return 1;
        }
        next->click();
    }
    wizard.findChild<QPushButton*>(QStringLiteral("cmdPreflightDetails"))->click();  // on page 7
    // Finish's progress, part of the way through the content copy.
    glimforge::frmProgress progress(&wizard);
    progress.ShowProgress(
        {glimforge::GenerationStep::ContentCopy, 1234, 2002, true, 312 * 1024 * 1024, 540 * 1024 * 1024});
    progress.show();
    QApplication::processEvents();
    progress.grab().save(output.filePath(QStringLiteral("progress.png")));
    progress.close();
    glimforge::frmSetupComplete complete(seams, &wizard);
    complete.DisplaySetupInfo(QStringLiteral("C:\\My Screen Savers\\Night Sky\\"), &wizard);
    glimforge::frmSetupComplete completeLong(seams, &wizard);
    completeLong.DisplaySetupInfo(QStringLiteral("C:\\Users\\Author\\Documents\\My Screen "
                                                 "Savers\\Packages for the Web\\2024\\Night Sky\\"),
                                  &wizard);
    wizard.findChild<QAction*>(QStringLiteral("mnuHelpSub5"))->trigger();  // About Glimforge
    auto* files = wizard.findChild<QListWidget*>(QStringLiteral("lstFiles"));
    files->setCurrentRow(files->count() - 1);
    wizard.findChild<QPushButton*>(QStringLiteral("cmdFileDetails"))->click();
    return 0;
}
