#pragma once

#include <QComboBox>

namespace glimforge {

// The drives of this machine: on Windows the drive letters, elsewhere the root
// and the mounted volumes. Each is known by the path of its root.
class DriveList : public QComboBox {
    Q_OBJECT

public:
    explicit DriveList(QWidget* parent = nullptr);

    // Adds a drive, captioned with its volume name when it has one.
    void AddDrive(const QString& sRoot);

    // Shows the drive that holds the path.
    void ShowDriveOf(const QString& sPath);

    // The root of the drive shown.
    QString Drive() const;
};

}  // namespace glimforge
