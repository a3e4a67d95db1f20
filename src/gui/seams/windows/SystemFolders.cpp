/*
 * Gives Windows answers to the folder questions: the system's drive list, each drive's remembered
 * current folder, case-insensitive path comparison and a *.* filter.
 */
#include "gui/seams/SystemFolders.h"

#include <direct.h>

#include <QDir>
#include <QFileInfo>

namespace glimforge {

QStringList DriveRoots() {
    QStringList roots;
    for (const QFileInfo& drive : QDir::drives()) {
        roots << drive.absoluteFilePath();
    }
    return roots;
}

QString DriveCurrentDirectory(const QString& sDrive) {
    wchar_t directory[_MAX_PATH];
    // For example, "d:\" gives 'D' - 'A' + 1 = 4, while an empty text gives 0, which the range
    // check turns away.
    const int iDrive = sDrive.isEmpty() ? 0 : sDrive.at(0).toUpper().unicode() - u'A' + 1;
    if (iDrive >= 1 && iDrive <= 26 && _wgetdcwd(iDrive, directory, _MAX_PATH)) {
        return QString::fromWCharArray(directory);
    }
    // When the text is not a drive letter or _wgetdcwd fails, the drive text itself is returned.
    return sDrive;
}

bool IsSamePath(const QString& sLeft, const QString& sRight) {
    return QString::compare(sLeft, sRight, Qt::CaseInsensitive) == 0;
}

QString AllFilesFilter() {
    return QStringLiteral("All Files (*.*)");
}

}  // namespace glimforge
