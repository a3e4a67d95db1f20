// Page 3: the dependency catalogue's names in the check-box list.
#include <QListWidget>

#include "core/content/DependencyCatalogue.h"
#include "core/platform/Failure.h"
#include "gui/wizard/frmSetup.h"

namespace glimforge {

void frmSetup::LoadDependencies() {
    std::vector<std::string> names;
    try {
        ReadDependencyNames(ApplicationFolder(), names);
    } catch (const Failure& failure) {
        // The entries read so far stay, and the wizard goes on without the rest.
        m_seams.messageBoxes.Show(this, {QString::fromStdString(failure.Description())});
    }
    // QListWidget would sort by letter case: the list takes the names in order instead.
    for (const std::string& sName : DependencyListOrder(names)) {
        auto* item = new QListWidgetItem(QString::fromStdString(sName), lstDependencies);
        item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
        item->setCheckState(Qt::Unchecked);
    }
}

}  // namespace glimforge
