#include "platform/DirectoryList.h"

namespace glimforge {

// Interim: the directory list comes with the page checks.
DirectoryList::DirectoryList(QWidget* parent) : QListWidget(parent) {}

}  // namespace glimforge
