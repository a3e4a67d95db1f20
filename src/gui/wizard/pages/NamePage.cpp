/*
 * Takes the screen saver's name in one text box capped at the longest allowed name, and refuses it
 * with an information box when the name page check objects.
 */
#include "gui/wizard/pages/NamePage.h"

#include <QLineEdit>

#include "core/checks/PageChecks.h"
#include "core/checks/ScreenSaverName.h"
#include "gui/widgets/Placement.h"
#include "gui/widgets/Twips.h"

namespace glimforge {

NamePage::NamePage(const Seams& seams, QWidget* parent) : WizardPage(Page::Name, seams, parent) {
    CaptionLabel(this, "lblSetup0", tr("Screen Saver Name:"), {0, 0});
    txtName = Place(new QLineEdit(this), "txtName", TwipsRect(1560, 0, 5295, 285));
    // The cap holds for typing and for Fill's setText alike, so the check never sees a longer
    // name.
    txtName->setMaxLength(static_cast<int>(kLongestScreenSaverName));
}

void NamePage::Fill(const PackageAnswers& answers) {
    txtName->setText(QString::fromStdString(answers.name));
}

void NamePage::Collect(PackageAnswers& answers) const {
    answers.name = txtName->text().toStdString();
}

bool NamePage::Check(const PackageAnswers&) {
    return ValidateName();
}

bool NamePage::ValidateName() {
    // This fresh value holds only the name, so the check sees no other page's answers, whatever
    // Check was given.
    PackageAnswers answers;
    Collect(answers);
    return Accepts(CheckNamePage(answers), MessageIcon::Information);
}

}  // namespace glimforge
