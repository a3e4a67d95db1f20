#pragma once

#include "core/generator/GenerationOutcome.h"
#include "gui/seams/Seams.h"
#include "gui/windows/ModalWindow.h"

class QCheckBox;
class QFrame;
class QPushButton;

namespace glimforge {

class SelectableText;

// Ends a run: names the package directory and offers to try its Setup.exe; after failed
// steps, says that the package is incomplete and which steps failed.
class frmSetupComplete : public ModalWindow {
    Q_OBJECT

public:
    frmSetupComplete(const Seams& seams, QWidget* parent = nullptr);

    // Fills the window with how the run went and shows it modally over the owner; returns
    // when it has closed.
    void DisplaySetupInfo(const QString& sSetupDir, const GenerationOutcome& outcome,
                          QWidget* frmOwner);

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
