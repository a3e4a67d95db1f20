#include "gui/widgets/PlainFileList.h"

#include "core/platform/FileSystem.h"

namespace glimforge {

PlainFileList::PlainFileList(QWidget* parent) : QListWidget(parent) {}

void PlainFileList::SetPath(const QString& sDirectory) {
    const std::vector<std::string> names = ListPlainFiles(sDirectory.toStdString());
    clear();
    for (const std::string& sName : names) {
        addItem(QString::fromStdString(sName));
    }
}

}  // namespace glimforge
