#pragma once

#include <QComboBox>

namespace glimforge {

// The drives of this machine: on Windows the drive letters, elsewhere the root
// and the mounted volumes.
class DriveList : public QComboBox {
    Q_OBJECT

public:
    explicit DriveList(QWidget* parent = nullptr);
};

}  // namespace glimforge
