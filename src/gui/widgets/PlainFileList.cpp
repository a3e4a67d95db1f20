/*
 * Replaces the list's items with the given names, in the given order.
 */
#include "gui/widgets/PlainFileList.h"

namespace glimforge {

PlainFileList::PlainFileList(QWidget* parent) : QListWidget(parent) {}

void PlainFileList::SetFiles(const std::vector<std::string>& names) {
    // Cleared first, so no name from an earlier listing remains.
    clear();
    for (const std::string& sName : names) {
        addItem(QString::fromStdString(sName));
    }
}

}  // namespace glimforge
