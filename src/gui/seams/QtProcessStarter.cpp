#include "gui/seams/QtProcessStarter.h"

#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>

#include "core/platform/CommandLine.h"

#ifdef Q_OS_WIN
#include <windows.h>

#include <string>
#endif

namespace glimforge {

namespace {

#ifdef Q_OS_WIN

// The command line is the quoted path alone, as the program expects it, and the
// program's window opens in the normal state and takes the focus.
bool PrepareStart(QProcess& process, const QString& sProgramPath, QString&) {
    const QString sNativePath = QDir::toNativeSeparators(sProgramPath);
    process.setProgram(sNativePath);
    // CreateProcessW may write into the command line, so the lambda keeps its own copy.
    std::wstring commandLine = QString::fromStdString(QuotedCommandLine(sNativePath.toStdString())).toStdWString();
    process.setCreateProcessArgumentsModifier(
        [commandLine](QProcess::CreateProcessArguments* arguments) mutable {
            arguments->arguments = commandLine.data();
            arguments->startupInfo->dwFlags |= STARTF_USESHOWWINDOW;
            arguments->startupInfo->wShowWindow = SW_SHOWNORMAL;
        });
    return true;
}

#else

// A Windows program runs under Wine, which takes the path as its one argument.
bool PrepareStart(QProcess& process, const QString& sProgramPath, QString& sFailure) {
    if (!IsWindowsProgram(sProgramPath.toStdString())) {
        process.setProgram(sProgramPath);
        return true;
    }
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

#endif

}  // namespace

bool QtProcessStarter::StartProgram(const QString& sProgramPath, QString& sFailure) {
    if (!QFileInfo(sProgramPath).isFile()) {
        sFailure = QStringLiteral("The file \"%1\" does not exist.").arg(sProgramPath);
        return false;
    }
    QProcess process;
    if (!PrepareStart(process, sProgramPath, sFailure)) {
        return false;
    }
    if (process.startDetached()) {
        return true;
    }
    sFailure = QStringLiteral("The system refused to start \"%1\": %2.").arg(sProgramPath, process.errorString());
    return false;
}

}  // namespace glimforge
