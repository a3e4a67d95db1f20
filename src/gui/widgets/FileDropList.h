#pragma once

#include <QListWidget>
#include <QStringList>

class QMimeData;

namespace glimforge {

// The content list of page 4. Authors drag files onto it from the desktop's file
// manager; it hands their paths on, in order, to be added as if chosen in the
// open-file dialog. A drag that carries anything but files (a folder, a web
// link) is refused whole, so the pointer tells the author before anything happens.
class FileDropList : public QListWidget {
    Q_OBJECT

public:
    explicit FileDropList(QWidget* parent = nullptr);

signals:
    void FilesDropped(const QStringList& paths);

protected:
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dropEvent(QDropEvent* event) override;
};

// The full paths, in the platform's own form, of the files the drag carries; none
// unless every item is an existing local file.
QStringList DroppedFilePaths(const QMimeData* data);

}  // namespace glimforge
