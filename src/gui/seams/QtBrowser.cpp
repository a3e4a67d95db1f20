/*
 * Opens a document through Qt's desktop services. When that reports failure, it warns the author
 * in a box over the active window that names the document.
 */
#include "gui/seams/QtBrowser.h"

#include <QApplication>
#include <QDesktopServices>
#include <QUrl>

namespace glimforge {

namespace {

// A local file by its full path, anything holding "://" as a web address.
QUrl DocumentUrl(const QString& sDocument) {
    // A path such as C:\Help\index.html holds no "://", so it becomes a file URL.
    if (sDocument.contains(QStringLiteral("://"))) {
        return QUrl(sDocument);
    }
    return QUrl::fromLocalFile(sDocument);
}

}  // namespace

void QtBrowser::OpenDocument(const std::string& sDocument) {
    const QString sText = QString::fromStdString(sDocument);
    if (QDesktopServices::openUrl(DocumentUrl(sText))) {
        return;
    }
    // activeWindow is null when none of the program's windows is active; the box then opens
    // without an owner.
    m_messageBoxes.Show(QApplication::activeWindow(),
                        {MessageId::DocumentNotShown, QStringLiteral("The page \"%1\" could not be shown: no web browser could be started. "
                                        "Open it in your browser yourself.")
                             .arg(sText),
                         MessageIcon::Warning});
}

}  // namespace glimforge
