#include "gui/wizard/frmSetup.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenuBar>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QStackedWidget>

#include "core/generator/GenerationRun.h"
#include "gui/widgets/CloseScreenSaver.h"
#include "gui/seams/DecimalSeparator.h"
#include "gui/widgets/DirectoryList.h"
#include "gui/widgets/DriveList.h"
#include "gui/widgets/Twips.h"
#include "gui/seams/WaitPointer.h"
#include "gui/wizard/MessageBoxFailureReporter.h"
#include "gui/windows/frmSetupComplete.h"

// Resources of a static library are registered by hand, outside any namespace.
static void InitialiseResources() {
    Q_INIT_RESOURCE(glimforge);
}

namespace glimforge {

namespace {

QPixmap MonitorPicture() {
    QPixmap monitor(QStringLiteral(":/images/monitor.png"));
    monitor.setMask(monitor.createMaskFromColor(QColor(0, 0, 255), Qt::MaskInColor));  // blue is transparent
    return monitor;
}

QPixmap PagePicture(PageNumber iPage) {
    return QPixmap(QStringLiteral(":/images/page%1.png").arg(iPage));
}

}  // namespace

frmSetup::frmSetup(const Seams& seams, std::string sApplicationFolder, QWidget* parent)
    : QDialog(parent), m_seams(seams), m_sApplicationFolder(std::move(sApplicationFolder)) {
    InitialiseResources();
    setObjectName(QStringLiteral("frmSetup"));
    BuildWindowControls();
    BuildHelpMenu();
    ConnectHandlers();
    m_monitor = MonitorPicture();
    Form_Load();
}

void frmSetup::ConnectHandlers() {
    connect(cmdNext, &QPushButton::clicked, this, &frmSetup::cmdNext_Click);
    connect(cmdBack, &QPushButton::clicked, this, &frmSetup::cmdBack_Click);
    connect(cmdCancel, &QPushButton::clicked, this, &frmSetup::cmdCancel_Click);
    connect(cmdGenSetup, &QPushButton::clicked, this, &frmSetup::cmdGenSetup_Click);
    connect(cmdAddFile, &QPushButton::clicked, this, &frmSetup::cmdAddFile_Click);
    connect(cmdRemoveFile, &QPushButton::clicked, this, &frmSetup::cmdRemoveFile_Click);
    connect(cmdFileDetails, &QPushButton::clicked, this, &frmSetup::cmdFileDetails_Click);
    connect(cmdSaveAnswers, &QPushButton::clicked, this, &frmSetup::cmdSaveAnswers_Click);
    connect(lstFiles, &QListWidget::itemDoubleClicked, this, &frmSetup::lstFiles_DblClick);
    connect(dirSetup, &DirectoryList::PathChanged, this, &frmSetup::dirSetup_Change);
    connect(drvDrive, &QComboBox::currentIndexChanged, this, &frmSetup::drvDrive_Change);
}

void frmSetup::Form_Load() {
    LoadDependencies();
    ShowPage(kFirstPage);
}

void frmSetup::ShowPage(PageNumber iPage) {
    m_iPage = iPage;
    picSection->setPixmap(PagePicture(iPage));
    m_panels->setCurrentWidget(picInputs[iPage]);
    const PageText text = PageTextOf(iPage);
    lblTitle->setText(QString::fromStdString(text.title));
    lblTips->setText(QString::fromStdString(text.tips).replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
    if (iPage == 5) {
        for (QComboBox* list : {cboAbout, cboPreview, cboProperties, cboStartup, cboHelp}) {
            FillHtmlList(list);
        }
    }
    UpdateButtons();
}

void frmSetup::UpdateButtons() {
    const ButtonStates states = ButtonStatesOf(m_iPage);
    cmdBack->setEnabled(states.back);
    cmdNext->setEnabled(states.next);
    cmdGenSetup->setEnabled(states.finish);
}

void frmSetup::cmdNext_Click() {
    if (ValidatePage()) {
        ShowPage(static_cast<PageNumber>(m_iPage + 1));
    }
}

void frmSetup::cmdBack_Click() {
    ShowPage(static_cast<PageNumber>(m_iPage - 1));
}

void frmSetup::cmdCancel_Click() {
    const Message question{tr("Are you sure you want to exit?"), MessageIcon::Question, MessageButtons::YesNo,
                           windowTitle()};
    if (m_seams.messageBoxes.Show(this, question) == MessageAnswer::Yes) {
        close();
    }
}

void frmSetup::cmdGenSetup_Click() {
    {
        WaitPointer hourglass;
        MessageBoxFailureReporter reporter(m_seams.messageBoxes, this);
        const GenerationContext context{m_sApplicationFolder, DecimalSeparator(), m_fileDetails, reporter};
        CreateSetupFiles(CollectAnswers(), context);
    }
    frmSetupComplete complete(m_seams, this);
    complete.DisplaySetupInfo(txtSetupDest->text(), this);
    close();
}

std::vector<std::string> frmSetup::ContentFiles() const {
    std::vector<std::string> paths;
    paths.reserve(static_cast<size_t>(lstFiles->count()));
    for (int i = 0; i < lstFiles->count(); ++i) {
        paths.push_back(lstFiles->item(i)->text().toStdString());
    }
    return paths;
}

PackageAnswers frmSetup::CollectAnswers() const {
    PackageAnswers answers;
    answers.name = txtName->text().toStdString();
    answers.packageDirectory = txtSetupDest->text().toStdString();
    for (int i = 0; i < lstDependencies->count(); ++i) {
        const QListWidgetItem* item = lstDependencies->item(i);
        if (item->checkState() == Qt::Checked) {
            answers.dependencies.push_back(item->text().toStdString());
        }
    }
    answers.contentFiles = ContentFiles();
    ScreenEntries& screens = answers.screens;
    screens.startup = cboStartup->currentText().toStdString();
    screens.preview = cboPreview->currentText().toStdString();
    screens.about = cboAbout->currentText().toStdString();
    screens.properties = cboProperties->currentText().toStdString();
    screens.help = cboHelp->currentText().toStdString();
    screens.aboutWidth = txtAboutWidth->text().toStdString();
    screens.aboutHeight = txtAboutHeight->text().toStdString();
    screens.propertiesWidth = txtPropertiesWidth->text().toStdString();
    screens.propertiesHeight = txtPropertiesHeight->text().toStdString();
    for (int iOption = 1; iOption <= 4; ++iOption) {
        answers.closingOptions[static_cast<size_t>(iOption - 1)] = ctlClosing->ClosingOption(iOption);
    }
    return answers;
}

void frmSetup::paintEvent(QPaintEvent* event) {
    QDialog::paintEvent(event);
    QPainter painter(this);
    painter.drawPixmap(m_client->geometry().topLeft() + QPoint(Twips(120), Twips(120)), m_monitor);
}

void frmSetup::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    if (!m_bShownBefore && !parentWidget()) {
        m_bShownBefore = true;
        const QRect screen = this->screen()->availableGeometry();
        move(screen.center() - frameGeometry().center() + pos());
    }
}

void frmSetup::closeEvent(QCloseEvent* event) {
    event->accept();  // the close box closes at once, with no question
}

void frmSetup::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        cmdCancel->click();  // the cancel button
        return;
    }
    QDialog::keyPressEvent(event);
}

}  // namespace glimforge
