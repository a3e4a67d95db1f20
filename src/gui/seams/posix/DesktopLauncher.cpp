#include "gui/seams/DesktopLauncher.h"

#include <QProcess>
#include <QStandardPaths>

namespace glimforge {

// The desktop's launcher starts even when it then finds no browser, and Qt counts its start
// as the page shown: its exit code tells. It may run as long as the browser it started.
bool LaunchThroughDesktop(QObject& owner, const QString& sDocument,
                          const std::function<void()>& notShown) {
    const QString sLauncher = QStandardPaths::findExecutable(QStringLiteral("xdg-open"));
    if (sLauncher.isEmpty()) {
        return false;
    }
    auto* launcher = new QProcess(&owner);
    launcher->setStandardOutputFile(QProcess::nullDevice());
    launcher->setStandardErrorFile(QProcess::nullDevice());
    QObject::connect(launcher, &QProcess::finished, launcher,
                     [launcher, notShown](int iExitCode, QProcess::ExitStatus status) {
                         launcher->deleteLater();
                         if (status != QProcess::NormalExit || iExitCode != 0) {
                             notShown();
                         }
                     });
    QObject::connect(launcher, &QProcess::errorOccurred, launcher,
                     [launcher, notShown](QProcess::ProcessError error) {
                         if (error == QProcess::FailedToStart) {
                             launcher->deleteLater();
                             notShown();
                         }
                     });
    launcher->start(sLauncher, {sDocument});
    return true;
}

}  // namespace glimforge
