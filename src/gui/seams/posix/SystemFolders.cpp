/*
 * Gives this system's answers to the folder questions: the root and the mount points serve as
 * drives, a drive's root is its current folder, and paths compare case-sensitively.
 */
#include "gui/seams/SystemFolders.h"

#include <QDir>
#include <QStorageInfo>

namespace glimforge {

QStringList DriveRoots() {
    QStringList roots{QDir::rootPath()};
    for (const QStorageInfo& volume : QStorageInfo::mountedVolumes()) {
        roots << volume.rootPath();
    }
    // The root also appears among the mounted volumes; duplicates are removed, and sorting puts
    // "/" first because it is a prefix of every other root.
    roots.removeDuplicates();
    roots.sort();
    return roots;
}

QString DriveCurrentDirectory(const QString& sDrive) {
    return sDrive;
}

bool IsSamePath(const QString& sLeft, const QString& sRight) {
    return QString::compare(sLeft, sRight, Qt::CaseSensitive) == 0;
}

QString AllFilesFilter() {
    // "*.*" would match only names with a dot here.
    return QStringLiteral("All Files (*)");
}

}  // namespace glimforge
