/*
 * Readies a QProcess to start the program from a command line holding only its quoted path, with
 * its window shown normally. This never fails, so sFailure is left untouched.
 */
#include "gui/seams/ProgramStart.h"

#include <windows.h>

#include <QDir>
#include <string>

#include "core/platform/CommandLine.h"

namespace glimforge {

bool PrepareProgramStart(QProcess& process, const QString& sProgramPath, QString&) {
    const QString sNativePath = QDir::toNativeSeparators(sProgramPath);
    process.setProgram(sNativePath);
    // CreateProcessW may write into the command line, so the lambda keeps its own copy.
    std::wstring commandLine =
        QString::fromStdString(QuotedCommandLine(sNativePath.toStdString())).toStdWString();
    process.setCreateProcessArgumentsModifier(
        [commandLine](QProcess::CreateProcessArguments* arguments) mutable {
            // This command line replaces the one QProcess built, so nothing follows the path.
            arguments->arguments = commandLine.data();
            // Without STARTF_USESHOWWINDOW, CreateProcessW ignores wShowWindow.
            arguments->startupInfo->dwFlags |= STARTF_USESHOWWINDOW;
            arguments->startupInfo->wShowWindow = SW_SHOWNORMAL;
        });
    return true;
}

}  // namespace glimforge
