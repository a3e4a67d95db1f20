/*
 * Shows Qt's multiple-file open dialog and returns the chosen paths with native separators, or an
 * empty list when cancelled.
 */
#include "platform/QtFileDialogs.h"

#include <QDir>
#include <QFileDialog>

namespace glimforge {

QStringList QtFileDialogs::OpenFiles(QWidget* owner, const QString& sTitle, const QString& sFilter) {
    QStringList paths = QFileDialog::getOpenFileNames(owner, sTitle, QString(), sFilter);
    for (QString& sPath : paths) {
        // Qt gives back forward slashes, so each path is rewritten in place to the platform's
        // form, e.g. backslashes on Windows.
        sPath = QDir::toNativeSeparators(sPath);
    }
    return paths;
}

}  // namespace glimforge
