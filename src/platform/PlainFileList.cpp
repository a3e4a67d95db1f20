#include "platform/PlainFileList.h"

namespace glimforge {

// Interim: the file list comes with the page checks.
PlainFileList::PlainFileList(QWidget* parent) : QListWidget(parent) {}

}  // namespace glimforge
