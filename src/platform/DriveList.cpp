#include "platform/DriveList.h"

#include <QDir>

namespace glimforge {

// Interim: the full drive list comes with the page checks.
DriveList::DriveList(QWidget* parent) : QComboBox(parent) {
    addItem(QDir::rootPath());
}

}  // namespace glimforge
