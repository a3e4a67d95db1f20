// Saves a picture of each wizard page and of the completion, About and File Details
// windows, to look at the windows as an author sees them.
// Usage: glimforge_screenshots OUTPUT_FOLDER (run under a display, e.g. xvfb-run).
#include <QApplication>
#include <QDir>

#include "gui/windows/frmFileDetails.h"
#include "gui/seams/QtSeams.h"
#include "core/content/HelpDocuments.h"
#include "gui/wizard/frmSetup.h"
#include "gui/windows/frmSetupComplete.h"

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
    GrabbingModalWindows grabber(
        output, {QStringLiteral("complete.png"), QStringLiteral("about.png"), QStringLiteral("filedetails.png")});
    const glimforge::Seams real = realSeams.Get();
    const glimforge::Seams seams{real.messageBoxes, real.fileDialogs, grabber, real.sharedUtilities,
                                 real.processStarter};
    const std::string sAppFolder = QApplication::applicationDirPath().toStdString();
    glimforge::frmSetup wizard(seams, sAppFolder);
    wizard.show();
    // Content for pages 4 and 5 as the Windows dialog hands it over, and one file that
    // exists here, for its details.
    wizard.AddFilesFromDialog(QStringLiteral("C:\\My Content\\Night Sky|index.htm|preview.htm|about.htm|moon.png")
                                  .replace(QLatin1Char('|'), QChar(0)));
    const std::string sHelpPage = glimforge::HelpPagePath(sAppFolder);
    wizard.AddFilesToList({QString::fromStdString(sHelpPage)});
    for (glimforge::PageNumber iPage = glimforge::kFirstPage; iPage <= glimforge::kLastPage; ++iPage) {
        wizard.ShowPage(iPage);
        QApplication::processEvents();
        const QString sFile = output.filePath(QStringLiteral("page%1.png").arg(iPage));
        if (!wizard.grab().save(sFile)) {
            qCritical("cannot write %s", qPrintable(sFile));
            return 1;
        }
    }
    glimforge::frmSetupComplete complete(seams, &wizard);
    complete.DisplaySetupInfo(QStringLiteral("C:\\My Screen Savers\\Night Sky\\"), &wizard);
    wizard.mnuHelpSub_Click(5);  // About Glimforge
    glimforge::FileDetails details;
    glimforge::OpenFileDetails(sHelpPage, &wizard, details, seams, sAppFolder);
    return 0;
}
