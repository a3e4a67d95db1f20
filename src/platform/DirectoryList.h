#pragma once

#include <QListWidget>

namespace glimforge {

// Shows one existing directory with the folders above and below it.
class DirectoryList : public QListWidget {
    Q_OBJECT

public:
    explicit DirectoryList(QWidget* parent = nullptr);
};

}  // namespace glimforge
