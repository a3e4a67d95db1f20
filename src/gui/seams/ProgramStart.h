#pragma once

#include <QProcess>
#include <QString>

namespace glimforge {

// Readies the process to start the program the system's way: on Windows by its quoted path
// alone, with its window opening in the normal state and taking the focus; here a Windows
// program (".exe") runs under Wine. False, with the failure, when it cannot be started.
bool PrepareProgramStart(QProcess& process, const QString& sProgramPath, QString& sFailure);

}  // namespace glimforge
