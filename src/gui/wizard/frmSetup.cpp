/*
 * The setup wizard's main window: a fixed-size dialog whose twip-placed client area holds the page
 * picture, the title and tips, a stack of seven input pages and the Cancel, Back, Next and Finish
 * buttons. ShowPage is the one way between pages: it records the page, swaps the picture, text and
 * stacked page, sets the buttons, then lets the page enter with the answers collected from all
 * pages. Next moves only when the current page's Check passes. Finish claims the package
 * directory, writes the package on a worker thread under the progress window, then shows the
 * completion window and closes the wizard.
 */
#include "gui/wizard/frmSetup.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QMenuBar>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QStackedWidget>
#include <QVBoxLayout>

#include "core/checks/DestinationClaim.h"
#include "core/generator/GenerationRun.h"
#include "core/platform/Failure.h"
#include "gui/seams/DecimalSeparator.h"
#include "gui/seams/WaitPointer.h"
#include "gui/widgets/HorizontalLine.h"
#include "gui/widgets/Placement.h"
#include "gui/widgets/Twips.h"
#include "gui/windows/frmProgress.h"
#include "gui/windows/frmSetupComplete.h"
#include "gui/wizard/MessageBoxFailureReporter.h"
#include "gui/wizard/pages/ClosingPage.h"
#include "gui/wizard/pages/ContentPage.h"
#include "gui/wizard/pages/DependenciesPage.h"
#include "gui/wizard/pages/DestinationPage.h"
#include "gui/wizard/pages/FinishPage.h"
#include "gui/wizard/pages/NamePage.h"
#include "gui/wizard/pages/ScreensPage.h"

// Resources of a static library are registered by hand, outside any namespace.
static void InitialiseResources() {
    // Registers the resource file named glimforge, so that the ":/images/..." paths resolve; the
    // constructor calls it before any picture is loaded.
    Q_INIT_RESOURCE(glimforge);
}

namespace glimforge {

namespace {

// The client area that the outer size of 7215 x 6405 twips leaves inside the
// classic dialog frame, below the menu bar: every control fits in it.
constexpr int kClientWidth = 7095;
constexpr int kClientHeight = 5775;
// The classic menu bar of an 8-point face: with it the window's inside is 473 x 403
// pixels whatever height the platform's style would give the bar.
constexpr int kMenuBarHeight = 270;

// Fills the picture panel wherever the page picture, placed top left, does not reach.
const QColor kPictureGrey(128, 128, 128);

// Loaded once in the constructor and drawn in paintEvent; pure blue pixels are masked out, so the
// dialog shows through them.
QPixmap MonitorPicture() {
    QPixmap monitor(QStringLiteral(":/images/monitor.png"));
    monitor.setMask(
        monitor.createMaskFromColor(QColor(0, 0, 255), Qt::MaskInColor));  // blue is transparent
    return monitor;
}

// Chosen by page number: a page numbered 3 loads ":/images/page3.png".
QPixmap PagePicture(Page iPage) {
    return QPixmap(QStringLiteral(":/images/page%1.png").arg(PageNumberOf(iPage)));
}

}  // namespace

// Resources are registered before the frame and pictures are built, and the frame, pages included,
// is built before Form_Load shows the first page.
frmSetup::frmSetup(const Seams& seams, std::string sApplicationFolder, QWidget* parent)
    : QDialog(parent), m_seams(seams), m_sApplicationFolder(std::move(sApplicationFolder)) {
    InitialiseResources();
    setObjectName(QStringLiteral("frmSetup"));
    BuildFrame();
    BuildHelpMenu();
    m_monitor = MonitorPicture();
    Form_Load();
}

void frmSetup::BuildFrame() {
    setWindowTitle(QStringLiteral("Glimforge - Setup Wizard"));
    // A fixed dialog frame with a title and a close box, and no other buttons.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint);
    QIcon icon;
    icon.addFile(QStringLiteral(":/images/glimforge-16.png"));
    icon.addFile(QStringLiteral(":/images/glimforge-32.png"));
    setWindowIcon(icon);

    // The face and size the twip layout was drawn for, or one of the same widths.
    QFont dialogFont = font();
    // Families in order of preference: the first one available is used.
    dialogFont.setFamilies({QStringLiteral("Microsoft Sans Serif"),
                            QStringLiteral("Liberation Sans"), QStringLiteral("Arial")});
    dialogFont.setPointSizeF(8.0);
    setFont(dialogFont);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    m_menuBar = new QMenuBar(this);
    m_menuBar->setFixedHeight(Twips(kMenuBarHeight));
    layout->setMenuBar(m_menuBar);
    m_client = new QWidget(this);
    // With the SetFixedSize constraint below, the window's size follows from this fixed client
    // size plus the menu bar.
    m_client->setFixedSize(Twips(kClientWidth), Twips(kClientHeight));
    layout->addWidget(m_client);
    layout->setSizeConstraint(QLayout::SetFixedSize);  // a fixed dialog border: not resizable

    picSection = Place(new QLabel(m_client), "picSection", TwipsRect(420, 420, 2320, 1720));
    picSection->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    picSection->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    picSection->setAutoFillBackground(true);
    QPalette grey = picSection->palette();
    grey.setColor(QPalette::Window, kPictureGrey);
    picSection->setPalette(grey);

    lblTitle = Place(new QLabel(m_client), "lblTitle", TwipsRect(3240, 120, 3735, 255));
    QFont titleFont(QStringLiteral("Arial"));
    titleFont.setPointSizeF(8.25);
    titleFont.setBold(true);
    lblTitle->setFont(titleFont);
    lblTips = Place(new QLabel(m_client), "lblTips", TwipsRect(3240, 480, 3735, 2295));
    lblTips->setWordWrap(true);
    lblTips->setAlignment(Qt::AlignLeft | Qt::AlignTop);

    // The stack holding one widget per wizard page, in the order of m_pages.
    picInputs = Place(new QStackedWidget(m_client), "picInputs", TwipsRect(120, 2880, 6855, 2175));
    BuildPages();

    HorizontalLine(m_client, "lin1", 120, 6960, 5160, kEtchedRuleGrey);
    HorizontalLine(m_client, "Line1", 120, 6960, 5190, Qt::white);

    cmdCancel = Button(m_client, "cmdCancel", tr("&Cancel"), TwipsRect(120, 5280, 1215, 375));
    cmdBack = Button(m_client, "cmdBack", tr("< &Back"), TwipsRect(3000, 5280, 1215, 375));
    cmdNext = Button(m_client, "cmdNext", tr("&Next >"), TwipsRect(4320, 5280, 1215, 375));
    cmdGenSetup = Button(m_client, "cmdGenSetup", tr("&Finish"), TwipsRect(5760, 5280, 1215, 375));
    cmdNext->setDefault(true);  // Enter presses it while it is enabled
    connect(cmdNext, &QPushButton::clicked, this, &frmSetup::cmdNext_Click);
    connect(cmdBack, &QPushButton::clicked, this, &frmSetup::cmdBack_Click);
    connect(cmdCancel, &QPushButton::clicked, this, &frmSetup::cmdCancel_Click);
    connect(cmdGenSetup, &QPushButton::clicked, this, &frmSetup::cmdGenSetup_Click);
}

void frmSetup::BuildPages() {
    // The finish and dependencies pages are kept apart as well: the first for its Save Answers
    // signal, the second for the list of names OpenAnswers matches against.
    m_finish = new FinishPage(m_seams, m_sApplicationFolder, picInputs);
    connect(m_finish, &FinishPage::SaveAnswersClicked, this, &frmSetup::cmdSaveAnswers_Click);
    m_dependencies = new DependenciesPage(m_seams, m_sApplicationFolder, picInputs);
    // This order is both the stack's order and the order in which Collect and Fill visit the
    // pages.
    m_pages = {new NamePage(m_seams, picInputs),
               new DestinationPage(m_seams, picInputs),
               m_dependencies,
               new ContentPage(m_seams, m_sApplicationFolder, picInputs),
               new ScreensPage(m_seams, picInputs),
               new ClosingPage(m_seams, picInputs),
               m_finish};
    // Adding a page to the stack also makes the stack its parent.
    for (WizardPage* page : m_pages) {
        picInputs->addWidget(page);
    }
}

// Loads the site address before the first page is shown.
void frmSetup::Form_Load() {
    LoadSiteAddress();
    ShowPage(kFirstPage);
}

void frmSetup::ShowPage(Page iPage) {
    m_iPage = iPage;
    picSection->setPixmap(PagePicture(iPage));
    picInputs->setCurrentWidget(PageWidget(iPage));
    const PageText text = PageTextOf(iPage);
    lblTitle->setText(QString::fromStdString(text.title));
    lblTips->setText(
        QString::fromStdString(text.tips).replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
    UpdateButtons();  // before the page places the focus: a disabled Next hands its focus on
    // The page enters with the answers collected from every page at this moment, then places the
    // focus itself.
    PageWidget(iPage)->Entering(CollectAnswers());
    PageWidget(iPage)->FocusFirstInput();
}

void frmSetup::UpdateButtons() {
    // Which buttons are enabled depends only on the current page.
    const ButtonStates states = ButtonStatesOf(m_iPage);
    cmdBack->setEnabled(states.back);
    cmdNext->setEnabled(states.next);
    cmdGenSetup->setEnabled(states.finish);
}

// The page's own Check on the current answers; false keeps cmdNext_Click from moving.
bool frmSetup::ValidatePage() {
    return PageWidget(m_iPage)->Check(CollectAnswers());
}

void frmSetup::cmdNext_Click() {
    if (ValidatePage()) {
        ShowPage(NextPage(m_iPage));
    }
}

// Back moves without any check.
void frmSetup::cmdBack_Click() {
    ShowPage(PreviousPage(m_iPage));
}

// Only Yes closes; No leaves the wizard as it was.
void frmSetup::cmdCancel_Click() {
    const Message question{MessageId::CancelQuestion, tr("Are you sure you want to exit?"),
                           MessageIcon::Question, MessageButtons::YesNo, windowTitle()};
    if (m_seams.messageBoxes.Show(this, question) == MessageAnswer::Yes) {
        close();
    }
}

// The block scopes the claim, the hourglass, the progress window and its reporter: all end at its
// closing brace, so the directory is released and the progress window gone before the completion
// window opens. A refused claim warns and returns with nothing written.
void frmSetup::cmdGenSetup_Click() {
    const PackageAnswers answers = CollectAnswers();
    {
        FolderLock claim;  // held until the package is written
        try {
            claim = ClaimDestination(answers.packageDirectory);
        } catch (const Failure& refusal) {
            m_seams.messageBoxes.Show(
                this, {MessageId::DestinationInUse, QString::fromStdString(refusal.Description()),
                       MessageIcon::Warning});
            return;
        }
        WaitPointer hourglass;
        frmProgress progress(this);
        // Failure boxes are owned by the progress window, so they open over it.
        MessageBoxFailureReporter failures(m_seams.messageBoxes, &progress);
        // Read here, on the window's thread, before the work moves to the worker thread.
        const std::string sDecimalSeparator = DecimalSeparator();  // read on this thread
        // The plan reads every file's size: on the worker, so that the window keeps painting.
        progress.Run(
            [&](GenerationReporter& reporter) {
                // The lambda captures by reference; those references outlive the work because Run
                // returns only once the worker has finished.
                CreateSetupFiles(answers, PlanPackage(answers, m_sApplicationFolder),
                                 {sDecimalSeparator, reporter});
            },
            failures);
    }
    // Opens after the block has released the directory.
    frmSetupComplete complete(m_seams, this);
    complete.DisplaySetupInfo(QString::fromStdString(answers.packageDirectory), this);
    // The wizard closes once the completion window has closed.
    close();
}

// Each page adds its part in m_pages order, starting from default answers.
PackageAnswers frmSetup::CollectAnswers() const {
    PackageAnswers answers;
    for (const WizardPage* page : m_pages) {
        page->Collect(answers);
    }
    return answers;
}

void frmSetup::paintEvent(QPaintEvent* event) {
    QDialog::paintEvent(event);
    QPainter painter(this);
    // Drawn 120 twips inside the client area's top left corner. Child widgets paint over it, so
    // the picture panel at 420 twips lies within the monitor.
    painter.drawPixmap(m_client->geometry().topLeft() + QPoint(Twips(120), Twips(120)), m_monitor);
}

void frmSetup::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    // Centred on the screen's available area on the first show only, and only as a window with no
    // parent. The offset between the two centres moves the frame, title bar included.
    if (!m_bShownBefore && !parentWidget()) {
        m_bShownBefore = true;
        const QRect screen = this->screen()->availableGeometry();
        move(screen.center() - frameGeometry().center() + pos());
    }
}

void frmSetup::closeEvent(QCloseEvent* event) {
    // Accepting here closes without the question that Cancel asks.
    event->accept();  // the close box closes at once, with no question
}

void frmSetup::keyPressEvent(QKeyEvent* event) {
    // Escape goes through Cancel and its question; QDialog's own Escape would close the wizard at
    // once.
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        cmdCancel->click();  // the cancel button
        return;
    }
    QDialog::keyPressEvent(event);
}

}  // namespace glimforge
