#include "gui/seams/QtFileDialogs.h"

#include <QDir>
#include <QFileDialog>

namespace glimforge {

QStringList QtFileDialogs::OpenFiles(QWidget* owner, const QString& sTitle, const QString& sFilter) {
    QStringList paths = QFileDialog::getOpenFileNames(owner, sTitle, QString(), sFilter);
    for (QString& sPath : paths) {
        sPath = QDir::toNativeSeparators(sPath);
    }
    return paths;
}

QString QtFileDialogs::SaveFile(QWidget* owner, const QString& sTitle, const QString& sSuggestedName,
                                const QString& sFilter) {
    return QDir::toNativeSeparators(QFileDialog::getSaveFileName(owner, sTitle, sSuggestedName, sFilter));
}

}  // namespace glimforge
