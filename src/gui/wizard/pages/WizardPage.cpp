/*
 * Gives each page an object name from its page number and empty default handlers, so a page
 * overrides only what it needs; the default Check lets Next leave. The protected helpers send
 * refusals and messages to the message boxes from the seams, shown over the wizard window.
 */
#include "gui/wizard/pages/WizardPage.h"

namespace glimforge {

WizardPage::WizardPage(Page page, const Seams& seams, QWidget* parent)
    : QWidget(parent), m_seams(seams), m_page(page) {
    // The name is picInputs followed by the page's number.
    setObjectName(QStringLiteral("picInputs%1").arg(PageNumberOf(page)));
}

void WizardPage::Fill(const PackageAnswers&) {}

void WizardPage::Collect(PackageAnswers&) const {}

bool WizardPage::Check(const PackageAnswers&) {
    return true;
}

void WizardPage::Entering(const PackageAnswers&) {}

void WizardPage::FocusFirstInput() {
    // The walk follows the focus chain until it comes back round to the page. It takes the first
    // visible, enabled child that accepts Tab focus; a page with no such child leaves the focus
    // where it was.
    for (QWidget* control = nextInFocusChain(); control != this;
         control = control->nextInFocusChain()) {
        if (isAncestorOf(control) && (control->focusPolicy() & Qt::TabFocus) &&
            control->isVisibleTo(this) && control->isEnabled()) {
            control->setFocus(Qt::TabFocusReason);
            return;
        }
    }
}

bool WizardPage::Accepts(const std::vector<Refusal>& refusals, MessageIcon icon) {
    if (refusals.empty()) {
        return true;
    }
    // Only the first refusal is shown: the others go untold this time.
    Show(refusals.front().id, refusals.front().message, icon);
    return false;
}

MessageAnswer WizardPage::Show(const Message& message) {
    return m_seams.messageBoxes.Show(window(), message);
}

MessageAnswer WizardPage::Show(MessageId id, const std::string& sText, MessageIcon icon, MessageButtons buttons) {
    return Show({id, QString::fromStdString(sText), icon, buttons});
}

}  // namespace glimforge
