#pragma once

#include <QString>
#include <QStringList>

namespace glimforge {

// How this system's drives and folders look to the wizard's lists and dialogs.

// The drive list's entries: every drive letter on Windows, also one without a medium;
// here the root and every mounted volume, in order.
QStringList DriveRoots();

// The folder the directory list shows for a drive: on Windows the drive's own current
// folder, which the system remembers for each drive; here the drive's root.
QString DriveCurrentDirectory(const QString& sDrive);

// True for two paths of one folder, compared as the system compares them: without regard
// to case on Windows.
bool IsSamePath(const QString& sLeft, const QString& sRight);

// The open-file dialog's filter that shows every file.
QString AllFilesFilter();

}  // namespace glimforge
