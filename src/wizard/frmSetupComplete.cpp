/*
 * Builds the dialog, placed in twips, that tells where the setup files were put and offers to run
 * Setup.exe from there. DisplaySetupInfo reparents the dialog to the owner, fills the label,
 * derives the Setup.exe path and shows the dialog modally through the seams. Done then starts that
 * program if the box is ticked, and closes. The box starts ticked, and Done is the default button,
 * so Enter runs the test.
 */
#include "wizard/frmSetupComplete.h"

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>

#include "platform/Twips.h"

namespace glimforge {

frmSetupComplete::frmSetupComplete(const Seams& seams, QWidget* parent) : QDialog(parent), m_seams(seams) {
    setObjectName(QStringLiteral("frmSetupComplete"));
    setWindowTitle(tr("Setup file creation complete"));
    resize(Twips(6120), Twips(2040));
    lblSetupDir = new QLabel(this);
    lblSetupDir->setObjectName(QStringLiteral("lblSetupDir"));
    lblSetupDir->setGeometry(TwipsRect(240, 240, 5655, 735));
    lblSetupDir->setWordWrap(true);
    chkTestSetup = new QCheckBox(tr("Test Setup.exe now"), this);
    chkTestSetup->setObjectName(QStringLiteral("chkTestSetup"));
    chkTestSetup->setGeometry(TwipsRect(240, 1080, 2535, 255));
    chkTestSetup->setChecked(true);
    cmdDone = new QPushButton(tr("&Done"), this);
    cmdDone->setObjectName(QStringLiteral("cmdDone"));
    cmdDone->setGeometry(TwipsRect(4800, 1560, 1215, 375));
    cmdDone->setDefault(true);
    connect(cmdDone, &QPushButton::clicked, this, &frmSetupComplete::cmdDone_Click);
}

void frmSetupComplete::DisplaySetupInfo(const QString& sSetupDir, QWidget* frmOwner) {
    // Passing the current flags keeps the dialog a top-level window while frmOwner becomes its
    // parent.
    setParent(frmOwner, windowFlags());
    lblSetupDir->setText(tr("All of the necessary setup files for your screen saver have been placed in:") +
                         QStringLiteral("\n\n") + sSetupDir);
    m_sSetupExe = sSetupDir.trimmed() + QStringLiteral("Setup.exe");
    m_seams.modalWindows.ShowModal(*this);
}

void frmSetupComplete::cmdDone_Click() {
    if (chkTestSetup->isChecked()) {
        QString sFailure;
        m_seams.processStarter.StartProgram(m_sSetupExe, sFailure);
    }
    close();
}

}  // namespace glimforge
