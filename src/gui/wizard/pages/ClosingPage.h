#pragma once

#include "gui/wizard/pages/WizardPage.h"

namespace glimforge {

class CloseScreenSaver;

// Page 6: the conditions under which the running screen saver closes.
class ClosingPage : public WizardPage {
    Q_OBJECT

public:
    ClosingPage(const Seams& seams, QWidget* parent);

    void Fill(const PackageAnswers& answers) override;
    void Collect(PackageAnswers& answers) const override;

private:
    CloseScreenSaver* ctlClosing = nullptr;
};

}  // namespace glimforge
