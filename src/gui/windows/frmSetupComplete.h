#pragma once

#include "gui/seams/Seams.h"
#include "gui/windows/ModalWindow.h"

class QCheckBox;
class QFrame;
class QPushButton;

namespace glimforge {

class SelectableText;

// Ends a run: names the package directory and offers to try its Setup.exe.
class frmSetupComplete : public ModalWindow {
    Q_OBJECT

public:
    frmSetupComplete(const Seams& seams, QWidget* parent = nullptr);

    // Fills the window and shows it modally over the owner; returns when it has closed.
    void DisplaySetupInfo(const QString& sSetupDir, QWidget* frmOwner);

    void cmdDone_Click();

private:
    void MakeRoomForTheDirectory();
    void TestSetup();

    Seams m_seams;
    QString m_sSetupExe;
    SelectableText* lblSetupDir = nullptr;
    QCheckBox* chkTestSetup = nullptr;
    QFrame* lin1 = nullptr;
    QFrame* Line1 = nullptr;
    QPushButton* cmdDone = nullptr;
};

}  // namespace glimforge
