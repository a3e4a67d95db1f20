#include "gui/wizard/pages/FinishPage.h"

#include <utility>

#include "core/preflight/FindingsText.h"
#include "gui/seams/WaitPointer.h"
#include "gui/widgets/Placement.h"
#include "gui/widgets/Twips.h"
#include "gui/windows/frmPreflightFindings.h"

namespace glimforge {

FinishPage::FinishPage(const Seams& seams, std::string sApplicationFolder, QWidget* parent)
    : WizardPage(Page::Finish, seams, parent), m_sApplicationFolder(std::move(sApplicationFolder)) {
    // Made top to bottom, the order Tab takes them in.
    // The pre-flight check's summary in the free area above the label; its button stands
    // over Finish. A long summary wraps to a second line rather than run under the button.
    lblPreflight = Place(new QLabel(this), "lblPreflight", TwipsRect(2040, 720, 3480, 435));
    lblPreflight->setTextFormat(Qt::PlainText);
    lblPreflight->setWordWrap(true);
    cmdPreflightDetails =
        Button(this, "cmdPreflightDetails", tr("&Details..."), TwipsRect(5640, 750, 1215, 375));
    connect(cmdPreflightDetails, &QPushButton::clicked, this,
            &FinishPage::cmdPreflightDetails_Click);

    CaptionLabel(this, "lblSetup8", tr("To build your setup program press finish."),
                 {Twips(2040), Twips(1440)});
    // Below the label and clear of it, at the panel's foot.
    cmdSaveAnswers =
        Button(this, "cmdSaveAnswers", tr("Save &Answers..."), TwipsRect(2040, 1800, 1455, 375));
    connect(cmdSaveAnswers, &QPushButton::clicked, this, &FinishPage::SaveAnswersClicked);
}

bool FinishPage::Check(const PackageAnswers&) {
    return false;  // the last page: there is no page after it
}

void FinishPage::Entering(const PackageAnswers& answers) {
    {
        WaitPointer hourglass;  // every content file is read, every page parsed
        m_report = RunPreflight(answers, PlanPackage(answers, m_sApplicationFolder));
    }
    lblPreflight->setText(
        tr("Pre-flight check: %1").arg(QString::fromStdString(SummaryLine(m_report))));
}

void FinishPage::FocusFirstInput() {
    setFocus();
}

void FinishPage::cmdPreflightDetails_Click() {
    frmPreflightFindings findings(m_seams);
    findings.ShowFindings(m_report, window());
}

}  // namespace glimforge
