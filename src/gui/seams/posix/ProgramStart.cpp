/*
 * Readies a QProcess to run a program directly, or to run a Windows program through Wine found on
 * the search path. When Wine is missing, it fails with a hint on how to install it.
 */
#include "gui/seams/ProgramStart.h"

#include <QStandardPaths>

#include "core/platform/CommandLine.h"

namespace glimforge {

// Wine takes the Windows program's path as its one argument.
bool PrepareProgramStart(QProcess& process, const QString& sProgramPath, QString& sFailure) {
    // A program that IsWindowsProgram does not take as a Windows program runs as itself, with no
    // arguments.
    if (!IsWindowsProgram(sProgramPath.toStdString())) {
        process.setProgram(sProgramPath);
        return true;
    }
    // findExecutable searches PATH; an empty result means no wine program was found there.
    const QString sWine = QStandardPaths::findExecutable(QStringLiteral("wine"));
    if (sWine.isEmpty()) {
        sFailure = QStringLiteral("\"%1\" is a Windows program, and Wine, which runs Windows programs on this "
                                  "system, is not installed. Install Wine (the Debian package \"wine\") to try it "
                                  "here, or try the package on Windows.")
                       .arg(sProgramPath);
        return false;
    }
    process.setProgram(sWine);
    process.setArguments({sProgramPath});
    return true;
}

}  // namespace glimforge
