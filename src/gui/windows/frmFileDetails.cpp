#include "gui/windows/frmFileDetails.h"

#include <QCheckBox>
#include <QDateTime>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>

#include "gui/widgets/Twips.h"
#include "core/content/HelpDocuments.h"
#include "gui/widgets/HorizontalLine.h"
#include "gui/widgets/Placement.h"

namespace glimforge {

namespace {

// The whole byte count with the locale's digit grouping, then the long date.
QString FileInformation(const QFileInfo& file, const QDateTime& modified) {
    const QLocale locale;
    return locale.toString(file.size()) + QStringLiteral(" Bytes   ") +
           locale.toString(modified.date(), QLocale::LongFormat);
}

}  // namespace

frmFileDetails::frmFileDetails(const Seams& seams, std::string sHelpPage)
    : m_seams(seams), m_sHelpPage(std::move(sHelpPage)) {
    setObjectName(QStringLiteral("frmFileDetails"));
    setWindowTitle(tr("File Details"));
    setWindowFlag(Qt::WindowMinMaxButtonsHint);  // an ordinary sizable frame
    BuildControls();
    connect(chkActiveX, &QCheckBox::clicked, this, &frmFileDetails::chkActiveX_Click);
    connect(cmdHelp, &QPushButton::clicked, this, &frmFileDetails::cmdHelp_Click);
    connect(cmdOK, &QPushButton::clicked, this, &frmFileDetails::cmdOK_Click);
}

void frmFileDetails::BuildControls() {
    resize(Twips(8160), Twips(1785));
    txtFilePathName = Place(new QLineEdit(this), "txtFilePathName", TwipsRect(120, 120, 7935, 285));
    txtFilePathName->setReadOnly(true);
    QPalette buttonFace = txtFilePathName->palette();
    buttonFace.setColor(QPalette::Base, buttonFace.color(QPalette::Button));
    txtFilePathName->setPalette(buttonFace);

    lblFileDetails = Place(new QLabel(tr("File Information:"), this), "lblFileDetails", TwipsRect(120, 480, 1110, 195));
    lblFileInformation = Place(new QLabel(this), "lblFileInformation", TwipsRect(1320, 480, 6735, 255));
    chkActiveX = Place(new QCheckBox(tr("Register file as ActiveX control/COM component"), this), "chkActiveX",
                       TwipsRect(120, 840, 5535, 255));
    lin1 = HorizontalLine(this, "lin1", 120, 8040, 1200, kEtchedRuleGrey);
    Line1 = HorizontalLine(this, "Line1", 120, 8040, 1230, Qt::white);

    cmdHelp = Place(new QPushButton(tr("&Help"), this), "cmdHelp", TwipsRect(120, 1320, 1215, 375));
    cmdOK = Place(new QPushButton(tr("OK"), this), "cmdOK", TwipsRect(6840, 1320, 1215, 375));
    cmdHelp->setAutoDefault(false);  // neither button answers Enter
    cmdOK->setAutoDefault(false);
}

void frmFileDetails::ShowFileDetails(const std::shared_ptr<clsFileDetails>& objFileDetails, QWidget* frmOwner) {
    const QString sPath = QString::fromStdString(objFileDetails->sFilePathName);
    const QFileInfo file(sPath);
    if (!file.isFile()) {
        return;  // deleted since it was listed: there is nothing to show
    }
    txtFilePathName->setText(sPath);
    m_bIsActiveX = objFileDetails->bIsActiveX;
    chkActiveX->setChecked(m_bIsActiveX);
    const QDateTime modified = file.lastModified();
    if (modified.isValid()) {  // otherwise the line stays empty and the window still opens
        lblFileInformation->setText(FileInformation(file, modified));
    }

    setParent(frmOwner, windowFlags());  // owned by it, and so centred on it
    setFont(frmOwner->font());
    lblFileDetails->adjustSize();  // sized to its caption in the owner's face
    m_seams.modalWindows.ShowModal(*this);
    objFileDetails->bIsActiveX = m_bIsActiveX;
}

void frmFileDetails::chkActiveX_Click() {
    m_bIsActiveX = chkActiveX->isChecked();
}

void frmFileDetails::cmdHelp_Click() {
    m_seams.browser.OpenDocument(m_sHelpPage);
}

void frmFileDetails::cmdOK_Click() {
    close();
}

void OpenFileDetails(const std::string& sFilePathName, QWidget* frmOwner, FileDetails& fileDetails,
                     const Seams& seams, const std::string& sApplicationFolder) {
    const std::shared_ptr<clsFileDetails> objFileDetails = fileDetails.GetFileDetails(sFilePathName);
    // A record outlives its file on the list. When another file of the same name
    // has been listed since, the record follows it, so that the window shows the
    // file that will be copied into the package.
    objFileDetails->sFilePathName = sFilePathName;
    frmFileDetails window(seams, HelpPagePath(sApplicationFolder));
    window.ShowFileDetails(objFileDetails, frmOwner);
}

}  // namespace glimforge
