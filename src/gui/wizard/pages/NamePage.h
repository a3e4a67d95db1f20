/*
 * Declares the name page: one text box filled from, collected into and checked against the
 * answers' name.
 */
#pragma once

#include "gui/wizard/pages/WizardPage.h"

class QLineEdit;

namespace glimforge {

// Page 1: the screen saver's name.
class NamePage : public WizardPage {
    Q_OBJECT

public:
    NamePage(const Seams& seams, QWidget* parent);

    void Fill(const PackageAnswers& answers) override;
    void Collect(PackageAnswers& answers) const override;
    bool Check(const PackageAnswers& answers) override;

    // Shows the first refusal and returns false.
    bool ValidateName();

private:
    QLineEdit* txtName = nullptr;
};

}  // namespace glimforge
