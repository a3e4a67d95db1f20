#pragma once

#include <string>

#include "core/preflight/Preflight.h"
#include "gui/wizard/pages/WizardPage.h"

class QLabel;
class QPushButton;

namespace glimforge {

// Page 7: nothing left to answer. Next cannot leave it; Finish builds, and the
// answers can be saved for a later run. Each time the page shows, the pre-flight
// check runs on the answers and its summary opens the findings in full.
class FinishPage : public WizardPage {
    Q_OBJECT

public:
    FinishPage(const Seams& seams, std::string sApplicationFolder, QWidget* parent);

    bool Check(const PackageAnswers& answers) override;

    // Runs the pre-flight check and sums it up.
    void Entering(const PackageAnswers& answers) override;

    // The page has nothing to type: it takes the focus itself, where Enter presses nothing.
    // Next is disabled here, and a focused button would take the Enter meant for Next.
    void FocusFirstInput() override;

    void cmdPreflightDetails_Click();

signals:
    void SaveAnswersClicked();

private:
    const std::string m_sApplicationFolder;  // what the package copies besides the content files
    PreflightReport m_report;                // of the answers as the page last showed
    QPushButton* cmdSaveAnswers = nullptr;
    QLabel* lblPreflight = nullptr;
    QPushButton* cmdPreflightDetails = nullptr;
};

}  // namespace glimforge
