/*
 * Checks that the path names a file and lets PrepareProgramStart decide how the program runs, then
 * starts it detached. Each refusal fills sFailure with a text that names the path.
 */
#include "gui/seams/QtProcessStarter.h"

#include <QFileInfo>
#include <QProcess>

#include "gui/seams/ProgramStart.h"

namespace glimforge {

bool QtProcessStarter::StartProgram(const QString& sProgramPath, QString& sFailure) {
    if (!QFileInfo(sProgramPath).isFile()) {
        sFailure = QStringLiteral("The file \"%1\" does not exist.").arg(sProgramPath);
        return false;
    }
    QProcess process;
    if (!PrepareProgramStart(process, sProgramPath, sFailure)) {
        return false;
    }
    // The detached program outlives this QProcess, which is destroyed on return.
    if (process.startDetached()) {
        return true;
    }
    sFailure = QStringLiteral("The system refused to start \"%1\": %2.").arg(sProgramPath, process.errorString());
    return false;
}

}  // namespace glimforge
