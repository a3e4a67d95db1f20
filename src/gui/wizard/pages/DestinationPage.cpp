/*
 * Lets the author type a destination folder, or pick one with a drive combo and a directory list,
 * and judges it before Next leaves the page. A move of the directory list writes its path into the
 * text box, and a drive change moves the directory list, so the text box holds the answer.
 * ValidateDestination inspects the typed path and offers to create a missing folder or shows the
 * first refusal. It ends by writing the package directory the inspection derives back into the
 * text box.
 */
#include "gui/wizard/pages/DestinationPage.h"

#include <QLineEdit>

#include "core/checks/PageChecks.h"
#include "core/platform/Failure.h"
#include "gui/seams/WaitPointer.h"
#include "gui/widgets/DirectoryList.h"
#include "gui/widgets/DriveList.h"
#include "gui/widgets/PlainFileList.h"
#include "gui/widgets/Placement.h"
#include "gui/widgets/Twips.h"

namespace glimforge {

DestinationPage::DestinationPage(const Seams& seams, QWidget* parent)
    : WizardPage(Page::Destination, seams, parent) {
    CaptionLabel(this, "lblSetup1", tr("Destination:"), {0, 0});
    drvDrive = Place(new DriveList(this), "drvDrive", TwipsRect(0, 240, 6855, 315));
    txtSetupDest = Place(new QLineEdit(this), "txtSetupDest", TwipsRect(0, 600, 6855, 285));
    dirSetup = Place(new DirectoryList(this), "dirSetup", TwipsRect(0, 960, 6855, 1215));
    // The drive list starts on the drive of the directory list's first path.
    drvDrive->ShowDriveOf(dirSetup->Path());
    filNameOnly = Place(new PlainFileList(this), "filNameOnly", TwipsRect(5640, 8280, 1935, 480));
    filNameOnly->hide();
    connect(dirSetup, &DirectoryList::PathChanged, this, &DestinationPage::dirSetup_Change);
    connect(drvDrive, &QComboBox::currentIndexChanged, this, &DestinationPage::drvDrive_Change);
}

void DestinationPage::Fill(const PackageAnswers& answers) {
    txtSetupDest->setText(QString::fromStdString(answers.packageDirectory));
}

void DestinationPage::Collect(PackageAnswers& answers) const {
    answers.packageDirectory = txtSetupDest->text().toStdString();
}

bool DestinationPage::Check(const PackageAnswers&) {
    return ValidateDestination();
}

void DestinationPage::FocusFirstInput() {
    txtSetupDest->setFocus(Qt::TabFocusReason);
}

bool DestinationPage::ValidateDestination() {
    const DestinationInspection inspection = InspectDestination(txtSetupDest->text().toStdString());
    // The list is filled on every check, before any refusal, so it holds the plain files of the
    // inspected path even when that path is refused.
    filNameOnly->SetFiles(inspection.plainFiles);
    if (IsExistingFolder(inspection.state)) {
        // This move rewrites the text box through dirSetup_Change; the setText at the end puts the
        // derived package directory back.
        ShowInDirectoryList(inspection.path);
    }
    // For a missing folder the page check does not run: creating it, once the author says yes, is
    // the whole test.
    if (inspection.state == DestinationState::Missing) {
        if (!CreateDestination(inspection.path)) {
            return false;
        }
    } else if (!Accepts(CheckDestinationPage(inspection),
                        inspection.state == DestinationState::NotGiven ? MessageIcon::Information
                                                                       : MessageIcon::Warning)) {
        return false;
    }
    // A new folder is shown only after it has been made, since the list cannot move to it before
    // that.
    if (inspection.state == DestinationState::Missing) {
        ShowInDirectoryList(inspection.path);
    }
    // The text box ends with the package directory, whatever a directory-list move above left in
    // it.
    txtSetupDest->setText(QString::fromStdString(PackageDirectoryOf(inspection)));
    return true;
}

void DestinationPage::ShowInDirectoryList(const std::string& sPath) {
    // A folder the list cannot move to is no refusal: the check still returns its own verdict.
    try {
        dirSetup->MoveTo(QString::fromStdString(sPath));
    } catch (const Failure&) {
        // The check has judged the folder itself; the list stays where it was.
    }
}

bool DestinationPage::CreateDestination(const std::string& sPath) {
    // Any answer but Yes leaves the folder uncreated and keeps the author on the page.
    if (Show(MessageId::DestinationMissing, DestinationMissingQuestion(sPath), MessageIcon::Question,
             MessageButtons::YesNo) != MessageAnswer::Yes) {
        return false;
    }
    try {
        MakeDestination(sPath);
    } catch (const Failure& failure) {
        Show(MessageId::DestinationNotCreated, failure.Description(), MessageIcon::Error);
        return false;
    }
    return true;
}

void DestinationPage::dirSetup_Change() {
    // Every move of the directory list replaces the typed text, including the moves the check
    // makes.
    txtSetupDest->setText(dirSetup->Path());
}

void DestinationPage::drvDrive_Change() {
    // The hourglass lasts while the directory list reads the new drive, and ends when the handler
    // returns.
    WaitPointer hourglass;
    try {
        dirSetup->MoveToDrive(drvDrive->Drive());
    } catch (const Failure& failure) {
        // A drive that cannot be read is only told, in an information box under the wizard
        // window's title.
        Show({MessageId::DriveUnreadable, QString::fromStdString(failure.Description()), MessageIcon::Information,
              MessageButtons::Ok, window()->windowTitle()});
    }
}

}  // namespace glimforge
