#include "gui/seams/QtBrowser.h"

#include <QApplication>
#include <QDesktopServices>
#include <QProcess>
#include <QStandardPaths>
#include <QUrl>

namespace glimforge {

namespace {

// A local file by its full path, anything holding "://" as a web address.
QUrl DocumentUrl(const QString& sDocument) {
    if (sDocument.contains(QStringLiteral("://"))) {
        return QUrl(sDocument);
    }
    return QUrl::fromLocalFile(sDocument);
}

}  // namespace

void QtBrowser::OpenDocument(const std::string& sDocument) {
    const QString sText = QString::fromStdString(sDocument);
#ifndef Q_OS_WIN
    // The desktop's launcher starts even when it then finds no browser, and Qt counts its
    // start as the page shown: its exit code tells. It is heard out without waiting, as it
    // may run as long as the browser it started.
    const QString sLauncher = QStandardPaths::findExecutable(QStringLiteral("xdg-open"));
    if (!sLauncher.isEmpty()) {
        auto* launcher = new QProcess(&m_launchers);
        launcher->setStandardOutputFile(QProcess::nullDevice());
        launcher->setStandardErrorFile(QProcess::nullDevice());
        QObject::connect(launcher, &QProcess::finished, launcher,
                         [this, launcher, sText](int iExitCode, QProcess::ExitStatus status) {
                             launcher->deleteLater();
                             if (status != QProcess::NormalExit || iExitCode != 0) {
                                 TellNotShown(sText);
                             }
                         });
        QObject::connect(launcher, &QProcess::errorOccurred, launcher,
                         [this, launcher, sText](QProcess::ProcessError error) {
                             if (error == QProcess::FailedToStart) {
                                 launcher->deleteLater();
                                 TellNotShown(sText);
                             }
                         });
        launcher->start(sLauncher, {sText});
        return;
    }
#endif
    if (!QDesktopServices::openUrl(DocumentUrl(sText))) {
        TellNotShown(sText);
    }
}

void QtBrowser::TellNotShown(const QString& sDocument) {
    m_messageBoxes.Show(QApplication::activeWindow(),
                        {MessageId::DocumentNotShown,
                         QStringLiteral("The page \"%1\" could not be shown: no web browser could "
                                        "be started. Open it in your browser yourself.")
                             .arg(sDocument),
                         MessageIcon::Warning});
}

}  // namespace glimforge
