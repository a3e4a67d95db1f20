#pragma once

#include <QListWidget>

namespace glimforge {

// The names of the plain files of one directory: no folders, hidden or system files.
class PlainFileList : public QListWidget {
    Q_OBJECT

public:
    explicit PlainFileList(QWidget* parent = nullptr);

    // Lists the directory's plain files. A Failure, with the system's description and
    // number, when the directory cannot be listed; the list then stays as it was.
    void SetPath(const QString& sDirectory);
};

}  // namespace glimforge
