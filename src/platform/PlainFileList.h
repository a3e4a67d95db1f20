#pragma once

#include <QListWidget>

namespace glimforge {

// Lists the plain files of one directory (no folders, hidden or system files).
class PlainFileList : public QListWidget {
    Q_OBJECT

public:
    explicit PlainFileList(QWidget* parent = nullptr);
};

}  // namespace glimforge
