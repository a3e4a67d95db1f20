#include "gui/windows/frmSetupComplete.h"

#include <QCheckBox>
#include <QPushButton>
#include <algorithm>
#include <initializer_list>

#include "core/platform/Text.h"
#include "gui/widgets/HorizontalLine.h"
#include "gui/widgets/Placement.h"
#include "gui/widgets/SelectableText.h"
#include "gui/widgets/Twips.h"

namespace glimforge {

frmSetupComplete::frmSetupComplete(const Seams& seams, QWidget* parent) : ModalWindow(parent), m_seams(seams) {
    setObjectName(QStringLiteral("frmSetupComplete"));
    setAttribute(Qt::WA_WindowPropagation);  // the owner's dialog font, which the twip layout was drawn for
    setWindowTitle(tr("Setup file creation complete"));
    setWindowFlag(Qt::WindowMinMaxButtonsHint);  // an ordinary sizable frame
    resize(Twips(6120), Twips(2040));

    // The package directory, whole, to read and to copy.
    lblSetupDir = Place(new SelectableText(this), "lblSetupDir", TwipsRect(240, 240, 5655, 735));

    chkTestSetup = new QCheckBox(tr("Test Setup.exe now"), this);
    chkTestSetup->setObjectName(QStringLiteral("chkTestSetup"));
    chkTestSetup->setGeometry(TwipsRect(240, 1080, 2535, 255));
    chkTestSetup->setChecked(true);

    lin1 = HorizontalLine(this, "lin1", 120, 6000, 1440, kEtchedRuleGrey);
    Line1 = HorizontalLine(this, "Line1", 120, 6000, 1470, Qt::white);

    cmdDone = new QPushButton(tr("&Done"), this);
    cmdDone->setObjectName(QStringLiteral("cmdDone"));
    cmdDone->setGeometry(TwipsRect(4800, 1560, 1215, 375));
    cmdDone->setDefault(true);
    connect(cmdDone, &QPushButton::clicked, this, &frmSetupComplete::cmdDone_Click);
}

void frmSetupComplete::DisplaySetupInfo(const QString& sSetupDir, QWidget* frmOwner) {
    setParent(frmOwner, windowFlags());  // its font, which the path is measured in
    // A line break and an empty line put the directory on a line of its own.
    lblSetupDir->SetText(
        tr("All of the necessary setup files for your screen saver have been placed in:") +
        QStringLiteral("\n\n") + sSetupDir);
    MakeRoomForTheDirectory();
    chkTestSetup->setFocus();  // as the first control that takes the focus; Enter presses Done
    m_sSetupExe = QString::fromStdString(TrimSpaces(sSetupDir.toStdString())) + QStringLiteral("Setup.exe");
    m_seams.modalWindows.ShowModal(*this);
}

// A long path wraps to more lines than the window has room for: the window grows by as many,
// up to twelve lines of text; beyond them the text scrolls.
void frmSetupComplete::MakeRoomForTheDirectory() {
    const int iMostLines = 12;
    const int iWanted = std::min(lblSetupDir->WholeTextHeight(),
                                 lblSetupDir->fontMetrics().lineSpacing() * iMostLines);
    const int iGrowth = iWanted - lblSetupDir->height();
    if (iGrowth <= 0) {
        return;
    }
    lblSetupDir->resize(lblSetupDir->width(), iWanted);
    for (QWidget* below : std::initializer_list<QWidget*>{chkTestSetup, lin1, Line1, cmdDone}) {
        below->move(below->x(), below->y() + iGrowth);
    }
    resize(width(), height() + iGrowth);
}

void frmSetupComplete::cmdDone_Click() {
    if (chkTestSetup->isChecked()) {
        TestSetup();
    }
    close();
}

// Starts the package's Setup.exe; when it cannot start, the author learns why
// before the wizard closes.
void frmSetupComplete::TestSetup() {
    QString sFailure;
    if (m_seams.processStarter.StartProgram(m_sSetupExe, sFailure)) {
        return;
    }
    const QString sText = tr("Setup.exe could not be started for a test.") + QStringLiteral("\r\n\r\n") + sFailure +
                          QStringLiteral("\r\n\r\n") +
                          tr("Everything the wizard wrote stays in the package directory; start Setup.exe "
                             "from there yourself once the problem is solved.");
    m_seams.messageBoxes.Show(this, {MessageId::SetupNotStarted, sText, MessageIcon::Warning});
}

}  // namespace glimforge
