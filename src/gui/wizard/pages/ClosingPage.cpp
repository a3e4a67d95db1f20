/*
 * Moves page 6's four closing options between the answers and the CloseScreenSaver control, and
 * places that control so it fills the whole page.
 */
#include "gui/wizard/pages/ClosingPage.h"

#include "gui/widgets/CloseScreenSaver.h"
#include "gui/widgets/Placement.h"
#include "gui/widgets/Twips.h"

namespace glimforge {

ClosingPage::ClosingPage(const Seams& seams, QWidget* parent) : WizardPage(Page::Closing, seams, parent) {
    ctlClosing = Place(new CloseScreenSaver(this), "ctlClosing", TwipsRect(0, 0, 6855, 2175));
}

void ClosingPage::Fill(const PackageAnswers& answers) {
    // The control numbers its options 1 to 4, while closingOptions holds them at 0 to 3: option 1
    // is closingOptions[0], and option 4 is closingOptions[3].
    for (int iOption = 1; iOption <= 4; ++iOption) {
        ctlClosing->SetClosingOption(iOption, answers.closingOptions[static_cast<size_t>(iOption - 1)]);
    }
}

void ClosingPage::Collect(PackageAnswers& answers) const {
    for (int iOption = 1; iOption <= 4; ++iOption) {
        answers.closingOptions[static_cast<size_t>(iOption - 1)] = ctlClosing->ClosingOption(iOption);
    }
}

}  // namespace glimforge
