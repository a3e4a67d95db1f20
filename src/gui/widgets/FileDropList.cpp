/*
 * A list widget that accepts a drag only when every item it carries is an existing local file,
 * then emits those files' paths in drag order. DroppedFilePaths runs the same check on entering
 * and again on dropping.
 */
#include "gui/widgets/FileDropList.h"

#include <QDir>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFileInfo>
#include <QMimeData>
#include <QUrl>

namespace glimforge {

FileDropList::FileDropList(QWidget* parent) : QListWidget(parent) {
    setAcceptDrops(true);
}

QStringList DroppedFilePaths(const QMimeData* data) {
    QStringList paths;
    if (!data || !data->hasUrls()) {
        return paths;
    }
    for (const QUrl& url : data->urls()) {
        const QFileInfo file(url.toLocalFile());
        // One item that is not an existing local file empties the whole result, so a mixed drag is
        // refused.
        if (!url.isLocalFile() || !file.isFile()) {
            return {};
        }
        paths.push_back(QDir::toNativeSeparators(file.absoluteFilePath()));
    }
    return paths;
}

void FileDropList::dragEnterEvent(QDragEnterEvent* event) {
    if (!DroppedFilePaths(event->mimeData()).isEmpty()) {
        event->acceptProposedAction();
    } else {
        event->ignore();
    }
}

void FileDropList::dragMoveEvent(QDragMoveEvent* event) {
    event->acceptProposedAction();  // the whole list is one target; entering decided
}

void FileDropList::dropEvent(QDropEvent* event) {
    // Checked again at the drop, because files can disappear while the drag is held.
    const QStringList paths = DroppedFilePaths(event->mimeData());
    if (paths.isEmpty()) {
        event->ignore();
        return;
    }
    event->acceptProposedAction();
    emit FilesDropped(paths);
}

}  // namespace glimforge
