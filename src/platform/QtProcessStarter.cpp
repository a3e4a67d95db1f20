/*
 * Starts a program detached with no arguments; on failure it fills sFailure with a message naming
 * the path and returns false.
 */
#include "platform/QtProcessStarter.h"

#include <QProcess>

namespace glimforge {

bool QtProcessStarter::StartProgram(const QString& sProgramPath, QString& sFailure) {
    if (QProcess::startDetached(sProgramPath, {})) {
        return true;
    }
    sFailure = QStringLiteral("The program \"%1\" could not be started.").arg(sProgramPath);
    return false;
}

}  // namespace glimforge
