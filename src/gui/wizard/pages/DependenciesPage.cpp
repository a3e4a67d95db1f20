/*
 * Shows the dependency catalogue's names as a checklist in the catalogue's own order, and moves
 * the ticks between that list and the answers' dependencies. The constructor reads the catalogue
 * once. After that, Fill and Collect only touch check states. Offer hands back the names as
 * listed, together with the part of the catalogue that could not be read.
 */
#include "gui/wizard/pages/DependenciesPage.h"

#include <QListWidget>

#include "core/content/DependencyCatalogue.h"
#include "gui/widgets/Placement.h"
#include "gui/widgets/Twips.h"

namespace glimforge {

DependenciesPage::DependenciesPage(const Seams& seams, const std::string& sApplicationFolder, QWidget* parent)
    : WizardPage(Page::Dependencies, seams, parent) {
    CaptionLabel(this, "lblSetup2", tr("Dependencies:"), {0, 0});
    lstDependencies = Place(new QListWidget(this), "lstDependencies", TwipsRect(0, 240, 6855, 1635));
    LoadDependencies(sApplicationFolder);
}

void DependenciesPage::LoadDependencies(const std::string& sApplicationFolder) {
    const DependencyOffer offer = ReadDependencyOffer(sApplicationFolder);
    // The unread rest is kept so that Offer can hand it on with the names.
    m_sUnreadRest = offer.unreadRest;
    if (!m_sUnreadRest.empty()) {
        Show(MessageId::CatalogueUnreadable, m_sUnreadRest);
    }
    // QListWidget would sort by letter case: the list takes the names in order instead.
    for (const std::string& sName : offer.names) {
        auto* item = new QListWidgetItem(QString::fromStdString(sName), lstDependencies);
        // Each entry is made checkable with its box cleared, so it stays unticked until Fill or
        // the author ticks it.
        item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
        item->setCheckState(Qt::Unchecked);
    }
}

void DependenciesPage::Fill(const PackageAnswers& answers) {
    // Both run in list order, so each ticked name is the next entry of its name.
    size_t iTicked = 0;
    for (int i = 0; i < lstDependencies->count(); ++i) {
        QListWidgetItem* item = lstDependencies->item(i);
        const bool bTicked = iTicked < answers.dependencies.size() &&
                             item->text().toStdString() == answers.dependencies[iTicked];
        item->setCheckState(bTicked ? Qt::Checked : Qt::Unchecked);
        iTicked += bTicked ? 1 : 0;
    }
}

void DependenciesPage::Collect(PackageAnswers& answers) const {
    // Clearing first makes the ticks replace the earlier answer, and the names come out in list
    // order.
    answers.dependencies.clear();
    for (int i = 0; i < lstDependencies->count(); ++i) {
        const QListWidgetItem* item = lstDependencies->item(i);
        if (item->checkState() == Qt::Checked) {
            answers.dependencies.push_back(item->text().toStdString());
        }
    }
}

DependencyOffer DependenciesPage::Offer() const {
    DependencyOffer offer;
    for (int i = 0; i < lstDependencies->count(); ++i) {
        offer.names.push_back(lstDependencies->item(i)->text().toStdString());
    }
    offer.unreadRest = m_sUnreadRest;
    return offer;
}

}  // namespace glimforge
