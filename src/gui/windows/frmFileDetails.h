#pragma once

#include <memory>
#include <string>

#include "core/content/FileDetails.h"
#include "gui/seams/Seams.h"
#include "gui/windows/ModalWindow.h"

class QCheckBox;
class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;

namespace glimforge {

// Shows a content file's path, size and date, and lets the author mark it for
// registration as an ActiveX control/COM component. One window per opening.
class frmFileDetails : public ModalWindow {
    Q_OBJECT

public:
    frmFileDetails(const Seams& seams, std::string sHelpPage);

    // Fills the window from the record and shows it modally over the owner; when it
    // has closed, the record takes the flag as the window left it. A file that is no
    // longer there opens no window and leaves the record as it was.
    void ShowFileDetails(const std::shared_ptr<clsFileDetails>& objFileDetails, QWidget* frmOwner);

    void chkActiveX_Click();
    void cmdHelp_Click();
    void cmdOK_Click();

private:
    void BuildControls();

    Seams m_seams;
    const std::string m_sHelpPage;
    bool m_bIsActiveX = false;  // the working copy of the flag while the window is open

    QLineEdit* txtFilePathName = nullptr;
    QLabel* lblFileDetails = nullptr;
    QLabel* lblFileInformation = nullptr;
    QCheckBox* chkActiveX = nullptr;
    QFrame* lin1 = nullptr;
    QFrame* Line1 = nullptr;
    QPushButton* cmdHelp = nullptr;
    QPushButton* cmdOK = nullptr;
};

// Opens the details of the content file at sFilePathName over frmOwner, and returns
// when the window has closed. The help page is the application folder's.
void OpenFileDetails(const std::string& sFilePathName, QWidget* frmOwner, FileDetails& fileDetails,
                     const Seams& seams, const std::string& sApplicationFolder);

}  // namespace glimforge
