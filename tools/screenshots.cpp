// Saves a picture of each wizard page, to look at the windows as an author sees them.
// Usage: glimforge_screenshots OUTPUT_FOLDER (run under a display, e.g. xvfb-run).
#include <QApplication>
#include <QDir>

#include "platform/QtSeams.h"
#include "wizard/frmSetup.h"

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    if (argc != 2) {
        qCritical("usage: glimforge_screenshots OUTPUT_FOLDER");
        return 2;
    }
    const QDir output(QString::fromLocal8Bit(argv[1]));
    glimforge::QtSeams seams;
    glimforge::frmSetup wizard(seams.Get(), QApplication::applicationDirPath().toStdString());
    wizard.show();
    for (glimforge::PageNumber iPage = glimforge::kFirstPage; iPage <= glimforge::kLastPage; ++iPage) {
        wizard.ShowPage(iPage);
        QApplication::processEvents();
        const QString sFile = output.filePath(QStringLiteral("page%1.png").arg(iPage));
        if (!wizard.grab().save(sFile)) {
            qCritical("cannot write %s", qPrintable(sFile));
            return 1;
        }
    }
    return 0;
}
