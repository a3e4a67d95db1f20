#pragma once

#include "gui/wizard/pages/WizardPage.h"

class QPushButton;

namespace glimforge {

// Page 7: nothing left to answer. Next cannot leave it; Finish builds, and the
// answers can be saved for a later run.
class FinishPage : public WizardPage {
    Q_OBJECT

public:
    FinishPage(const Seams& seams, QWidget* parent);

    bool Check(const PackageAnswers& answers) override;

    // Takes the focus itself, where Enter presses nothing: Next is disabled here, and a
    // focused button would take the Enter that was meant for Next.
    void Entering(const PackageAnswers& answers) override;

signals:
    void SaveAnswersClicked();

private:
    QPushButton* cmdSaveAnswers = nullptr;
};

}  // namespace glimforge
