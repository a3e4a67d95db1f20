#include "gui/wizard/pages/FinishPage.h"

#include "gui/widgets/Placement.h"
#include "gui/widgets/Twips.h"

namespace glimforge {

FinishPage::FinishPage(const Seams& seams, QWidget* parent) : WizardPage(Page::Finish, seams, parent) {
    CaptionLabel(this, "lblSetup8", tr("To build your setup program press finish."), {Twips(2040), Twips(1440)});
    // Below the label and clear of it, at the panel's foot.
    cmdSaveAnswers = Button(this, "cmdSaveAnswers", tr("Save &Answers..."), TwipsRect(2040, 1800, 1455, 375));
    connect(cmdSaveAnswers, &QPushButton::clicked, this, &FinishPage::SaveAnswersClicked);
}

bool FinishPage::Check(const PackageAnswers&) {
    return false;  // the last page: there is no page after it
}

void FinishPage::Entering(const PackageAnswers&) {
    setFocus();
}

}  // namespace glimforge
