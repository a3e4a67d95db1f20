// The checks that Next runs before it leaves a page, and the change handlers that
// keep the drive list, the directory list and the destination text in step.
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>

#include "gui/widgets/DirectoryList.h"
#include "gui/widgets/DriveList.h"
#include "core/platform/Failure.h"
#include "core/platform/FileSystem.h"
#include "core/platform/NativePath.h"
#include "gui/widgets/PlainFileList.h"
#include "core/platform/Text.h"
#include "gui/seams/WaitPointer.h"
#include "core/checks/DestinationCheck.h"
#include "core/checks/DestinationListings.h"
#include "core/checks/ScreenSaverName.h"
#include "core/checks/StartupEntry.h"
#include "gui/wizard/frmSetup.h"

namespace glimforge {

namespace {

// Trims by way of TrimBlanks, round-tripping the text through std::string.
QString WithoutBlanks(const QString& sText) {
    return QString::fromStdString(TrimBlanks(sText.toStdString()));
}

}  // namespace

// Dispatches on the kind of check the current page needs; Refuse, and any value not listed, falls
// through to false, so Next stays on the page.
bool frmSetup::ValidatePage() {
    switch (PageCheckOf(m_iPage)) {
        case PageCheck::None: return true;
        case PageCheck::Name: return ValidateName();
        case PageCheck::Destination: return ValidateDestination();
        case PageCheck::StartupPage: return ValidateStartupPage();
        case PageCheck::Refuse: break;
    }
    return false;
}

// An empty problem text means the name passes; otherwise an information box explains it and Next
// stays.
bool frmSetup::ValidateName() {
    const std::string sProblem = ScreenSaverNameProblem(txtName->text().toStdString());
    if (sProblem.empty()) {
        return true;
    }
    m_seams.messageBoxes.Show(this, {QString::fromStdString(sProblem), MessageIcon::Information});
    return false;
}

// Each step reads the destination afresh: moving the directory list overwrites it.
bool frmSetup::ValidateDestination() {
    // An existing, empty directory passes; an existing one that holds files warns and stays; a
    // missing one is offered for creation. On success the trimmed text is written back through
    // WithTrailingSeparator.
    try {
        if (DirectoryExists(txtSetupDest->text())) {
            if (!DirectoryIsEmpty(WithoutBlanks(txtSetupDest->text()))) {
                m_seams.messageBoxes.Show(
                    this, {QString::fromStdString(DestinationHoldsFilesMessage()), MessageIcon::Warning});
                return false;
            }
        } else if (!CreateDestination()) {
            return false;
        }
        const std::string sDestination = WithoutBlanks(txtSetupDest->text()).toStdString();
        txtSetupDest->setText(QString::fromStdString(WithTrailingSeparator(sDestination)));
        return true;
    } catch (const std::exception&) {
        return false;  // a failed listing has shown its own message
    }
}

// Anything but Yes leaves the destination missing and the page unchanged.
bool frmSetup::CreateDestination() {
    const QString sDestination = WithoutBlanks(txtSetupDest->text());
    const Message question{QString::fromStdString(DestinationMissingQuestion(sDestination.toStdString())),
                           MessageIcon::Question, MessageButtons::YesNo};
    if (m_seams.messageBoxes.Show(this, question) != MessageAnswer::Yes) {
        return false;
    }
    try {
        MakeDirectory(sDestination.toStdString());
    } catch (const Failure&) {
        const QString sNotCreated = QString::fromStdString(DestinationNotCreatedMessage(sDestination.toStdString()));
        m_seams.messageBoxes.Show(this, {sNotCreated, MessageIcon::Error});
        return false;
    }
    // The result is ignored: the directory has been made, so the check passes even if the list
    // cannot move to it.
    DirectoryExists(sDestination);  // shows the new directory; the check goes on even when it cannot
    return true;
}

// Existence is tested by moving the directory list there; any std::exception from the move counts
// as missing.
bool frmSetup::DirectoryExists(const QString& sDirectory) {
    try {
        dirSetup->MoveTo(WithoutBlanks(sDirectory));
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

// No listings at all counts as not empty. Each folder is set on filNameOnly in turn, and the count
// read at the end is that of the last one set.
bool frmSetup::DirectoryIsEmpty(const QString& sPath) {
    const std::vector<std::string> listings = DestinationListings(sPath.toStdString());
    if (listings.empty()) {
        return false;
    }
    try {
        for (const std::string& sFolder : listings) {
            filNameOnly->SetPath(QString::fromStdString(sFolder));
        }
    } catch (const Failure& failure) {
        // Description, error number, then the path on a line of its own.
        const QString sText = QStringLiteral("%1 %2\r\n%3")
                                  .arg(QString::fromStdString(failure.Description()),
                                       QString::number(failure.Number()), sPath);
        m_seams.messageBoxes.Show(this, {sText, MessageIcon::Warning, MessageButtons::Ok, QStringLiteral("Error")});
        // Rethrown so that ValidateDestination's catch returns false.
        throw;
    }
    return filNameOnly->count() == 0;
}

// The startup entry is checked against the content files; an empty problem text passes.
bool frmSetup::ValidateStartupPage() {
    const std::string sProblem = StartupEntryProblem(cboStartup->currentText().toStdString(), ContentFiles());
    if (sProblem.empty()) {
        return true;
    }
    m_seams.messageBoxes.Show(this, {QString::fromStdString(sProblem), MessageIcon::Information});
    return false;
}

// The destination text follows every move of the directory list.
void frmSetup::dirSetup_Change() {
    txtSetupDest->setText(dirSetup->Path());
}

// The hourglass covers the move; a failure is shown in an information box titled with the wizard's
// title.
void frmSetup::drvDrive_Change() {
    WaitPointer hourglass;
    try {
        dirSetup->MoveToDrive(drvDrive->Drive());
    } catch (const Failure& failure) {
        m_seams.messageBoxes.Show(this, {QString::fromStdString(failure.Description()), MessageIcon::Information,
                                         MessageButtons::Ok, windowTitle()});
    }
}

}  // namespace glimforge
