// Page 3: the dependency catalogue's names in the check-box list.
#include <QListWidget>

#include "content/DependencyCatalogue.h"
#include "content/DependencyCatalogueReader.h"
#include "platform/Failure.h"
#include "platform/Text.h"
#include "wizard/frmSetup.h"

namespace glimforge {

namespace {

// QListWidget sorts by letter case, so each name goes in at its place by hand;
// after any equal names, so that a shared name keeps the catalogue's order.
void InsertSorted(QListWidget& list, const QString& sName) {
    const std::string sFolded = FoldCase(sName.toStdString());
    int iPosition = list.count();
    while (iPosition > 0 && FoldCase(list.item(iPosition - 1)->text().toStdString()) > sFolded) {
        --iPosition;
    }
    auto* item = new QListWidgetItem(sName);
    item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
    item->setCheckState(Qt::Unchecked);
    list.insertItem(iPosition, item);
}

}  // namespace

void frmSetup::LoadDependencies() {
    try {
        DependencyCatalogueReader catalogue(DependencyCataloguePath(ApplicationFolder()));
        while (!catalogue.AtEnd()) {
            InsertSorted(*lstDependencies, QString::fromStdString(catalogue.ReadRecord().name));
        }
    } catch (const Failure& failure) {
        // The entries read so far stay, and the wizard goes on without the rest.
        m_seams.messageBoxes.Show(this, {QString::fromStdString(failure.Description())});
    }
}

}  // namespace glimforge
