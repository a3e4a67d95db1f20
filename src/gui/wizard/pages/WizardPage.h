#pragma once

#include <QWidget>
#include <vector>

#include "core/checks/PageTable.h"
#include "core/checks/Refusal.h"
#include "core/model/PackageAnswers.h"
#include "gui/seams/Seams.h"

namespace glimforge {

// One page of the wizard: its panel with its controls at their twip places, and its
// handlers. Every page works on the one PackageAnswers value: it fills its controls
// from it, collects its answers into it, and checks them before Next leaves it.
class WizardPage : public QWidget {
    Q_OBJECT

public:
    WizardPage(Page page, const Seams& seams, QWidget* parent);

    Page Number() const { return m_page; }

    // Takes the page's answers into the controls, as an answers file gives them.
    virtual void Fill(const PackageAnswers& answers);

    // Puts the controls' answers into the value; the other pages' answers stay.
    virtual void Collect(PackageAnswers& answers) const;

    // Whether Next may leave the page, given every answer so far; a refusal has told
    // the author why.
    virtual bool Check(const PackageAnswers& answers);

    // The page is about to show, with every answer so far.
    virtual void Entering(const PackageAnswers& answers);

    // The page shows: the author's first typing goes into its first input, the first
    // control that Tab reaches on it.
    virtual void FocusFirstInput();

protected:
    // Whether the page's check refused nothing; else shows its first refusal with the icon.
    bool Accepts(const std::vector<Refusal>& refusals, MessageIcon icon);

    // Shows a message box over the wizard window.
    MessageAnswer Show(const Message& message);
    MessageAnswer Show(MessageId id, const std::string& sText, MessageIcon icon = MessageIcon::None,
                       MessageButtons buttons = MessageButtons::Ok);

    Seams m_seams;

private:
    const Page m_page;
};

}  // namespace glimforge
