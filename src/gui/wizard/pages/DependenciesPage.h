#pragma once

#include <string>
#include <vector>

#include "gui/wizard/pages/WizardPage.h"

class QListWidget;

namespace glimforge {

// Page 3: the dependency catalogue's names, to tick.
class DependenciesPage : public WizardPage {
    Q_OBJECT

public:
    DependenciesPage(const Seams& seams, const std::string& sApplicationFolder, QWidget* parent);

    // The answers' dependencies are the list's names, in its order (TickedInListOrder).
    void Fill(const PackageAnswers& answers) override;
    void Collect(PackageAnswers& answers) const override;

    // The names as the list shows them, in order.
    std::vector<std::string> ListNames() const;

    // Reads the catalogue into the list; a catalogue that cannot be read to its end is
    // told, and the names before the fault stay.
    void LoadDependencies(const std::string& sApplicationFolder);

private:
    QListWidget* lstDependencies = nullptr;
};

}  // namespace glimforge
