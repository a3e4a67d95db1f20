// The controls of the wizard window and of its seven panels, at their places in twips.
#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenuBar>
#include <QPushButton>
#include <QStackedWidget>
#include <QVBoxLayout>

#include "gui/widgets/FileDropList.h"
#include "gui/widgets/CloseScreenSaver.h"
#include "gui/widgets/DirectoryList.h"
#include "gui/widgets/DriveList.h"
#include "gui/widgets/PlainFileList.h"
#include "gui/widgets/Twips.h"
#include "gui/widgets/HorizontalLine.h"
#include "core/checks/ScreenSaverName.h"
#include "gui/wizard/frmSetup.h"

namespace glimforge {

namespace {

// The client area that the outer size of 7215 x 6405 twips leaves inside the
// classic dialog frame, below the menu bar: every control fits in it.
constexpr int kClientWidth = 7095;
// Both sizes are passed through Twips() when the client widget's fixed size is set.
constexpr int kClientHeight = 5775;

// The background of the section picture, applied through its Window palette role.
const QColor kPictureGrey(128, 128, 128);

// Returns the pointer with its own type, so callers keep the derived control. The name is read as
// Latin-1, and every caller passes a plain ASCII literal.
template <typename Control>
Control* Place(Control* control, const char* name, QRect geometry) {
    control->setObjectName(QString::fromLatin1(name));
    control->setGeometry(geometry);
    return control;
}

// The place is in pixels, and callers pass Twips() values or zero. The label inherits the dialog
// font, which is set before any panel is built, so adjustSize measures the caption in that font.
QLabel* CaptionLabel(QWidget* parent, const QString& sCaption, QPoint place) {
    auto* label = new QLabel(sCaption, parent);
    label->move(place);
    label->adjustSize();  // sized to its caption
    return label;
}

QPushButton* Button(QWidget* parent, const char* name, const QString& sCaption, QRect geometry) {
    return Place(new QPushButton(sCaption, parent), name, geometry);
}

// An editable 495-twip box that starts with a size value. FixedSize below is its read-only
// counterpart, with the same width so the columns line up.
QLineEdit* SizeBox(QWidget* parent, const char* name, int iLeft, int iTop, const QString& sValue) {
    auto* box = Place(new QLineEdit(sValue, parent), name, TwipsRect(iLeft, iTop, 495, 285));
    return box;
}

QLabel* FixedSize(QWidget* parent, const char* name, int iLeft, int iTop, const QString& sValue) {
    return Place(new QLabel(sValue, parent), name, TwipsRect(iLeft, iTop, 495, 255));
}

}  // namespace

// The font is set before any control is made so that every child inherits it. The panels are then
// built inside the stack, and the shared rules and buttons go below them.
void frmSetup::BuildWindowControls() {
    setWindowTitle(QStringLiteral("Glimforge - Setup Wizard"));
    // A dialog with only a title and a close button, with no minimise or maximise.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                   Qt::MSWindowsFixedSizeDialogHint);
    // Two sizes are given so the platform can choose the 16- or 32-pixel image.
    QIcon icon;
    icon.addFile(QStringLiteral(":/images/glimforge-16.png"));
    icon.addFile(QStringLiteral(":/images/glimforge-32.png"));
    setWindowIcon(icon);

    // The face and size the twip layout was drawn for, or one of the same widths.
    QFont dialogFont = font();
    // The faces are tried in the order listed, and the first one installed is used.
    dialogFont.setFamilies({QStringLiteral("Microsoft Sans Serif"), QStringLiteral("Liberation Sans"),
                            QStringLiteral("Arial")});
    dialogFont.setPointSizeF(8.0);
    setFont(dialogFont);

    // With no margins or spacing, the client area sits directly under the menu bar, which
    // setMenuBar places above the layout's widgets.
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    m_menuBar = new QMenuBar(this);
    layout->setMenuBar(m_menuBar);
    m_client = new QWidget(this);
    m_client->setFixedSize(Twips(kClientWidth), Twips(kClientHeight));
    layout->addWidget(m_client);
    // The dialog is fixed at its size hint, which is the menu bar plus m_client's fixed size.
    layout->setSizeConstraint(QLayout::SetFixedSize);  // a fixed dialog border: not resizable

    picSection = Place(new QLabel(m_client), "picSection", TwipsRect(420, 420, 2320, 1720));
    picSection->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    picSection->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // Without automatic fill, the grey Window colour would not be painted.
    picSection->setAutoFillBackground(true);
    QPalette grey = picSection->palette();
    grey.setColor(QPalette::Window, kPictureGrey);
    picSection->setPalette(grey);

    // The title uses its own bold font rather than the inherited dialog font.
    lblTitle = Place(new QLabel(m_client), "lblTitle", TwipsRect(3240, 120, 3735, 255));
    QFont titleFont(QStringLiteral("Arial"));
    titleFont.setPointSizeF(8.25);
    titleFont.setBold(true);
    lblTitle->setFont(titleFont);
    lblTips = Place(new QLabel(m_client), "lblTips", TwipsRect(3240, 480, 3735, 2295));
    lblTips->setWordWrap(true);
    lblTips->setAlignment(Qt::AlignLeft | Qt::AlignTop);

    // The panels are added in page order, so the stack's index follows the page order.
    m_panels = Place(new QStackedWidget(m_client), "picInputs", TwipsRect(120, 2880, 6855, 2175));
    for (PageNumber iPage = kFirstPage; iPage <= kLastPage; ++iPage) {
        picInputs[iPage] = new QWidget(m_panels);
        picInputs[iPage]->setObjectName(QStringLiteral("picInputs%1").arg(iPage));
        m_panels->addWidget(picInputs[iPage]);
    }
    // Each builder sets the lblSetup slots it owns. The naming loop below must therefore run after
    // all seven builders, or it would meet empty slots.
    BuildNamePanel(picInputs[1]);
    BuildDestinationPanel(picInputs[2]);
    BuildDependenciesPanel(picInputs[3]);
    BuildContentPanel(picInputs[4]);
    BuildScreensPanel(picInputs[5]);
    BuildClosingPanel(picInputs[6]);
    BuildFinishPanel(picInputs[7]);
    for (size_t i = 0; i < lblSetup.size(); ++i) {
        lblSetup[i]->setObjectName(QStringLiteral("lblSetup%1").arg(i));
    }

    // Two rules 30 twips apart, grey above and white below, across the width of the client area.
    lin1 = HorizontalLine(m_client, "lin1", 120, 6960, 5160, kEtchedRuleGrey);
    Line1 = HorizontalLine(m_client, "Line1", 120, 6960, 5190, Qt::white);

    // All four buttons share the row at 5280 twips and the size 1215 x 375.
    cmdCancel = Button(m_client, "cmdCancel", tr("&Cancel"), TwipsRect(120, 5280, 1215, 375));
    cmdBack = Button(m_client, "cmdBack", tr("< &Back"), TwipsRect(3000, 5280, 1215, 375));
    cmdNext = Button(m_client, "cmdNext", tr("&Next >"), TwipsRect(4320, 5280, 1215, 375));
    cmdGenSetup = Button(m_client, "cmdGenSetup", tr("&Finish"), TwipsRect(5760, 5280, 1215, 375));
    cmdNext->setDefault(true);  // Enter presses it while it is enabled

    // This list's top at 8280 twips lies beyond the client height of 5775, and it is kept hidden.
    filNameOnly = Place(new PlainFileList(m_client), "filNameOnly", TwipsRect(5640, 8280, 1935, 480));
    filNameOnly->hide();
}

void frmSetup::BuildNamePanel(QWidget* panel) {
    lblSetup[0] = CaptionLabel(panel, tr("Screen Saver Name:"), {0, 0});
    txtName = Place(new QLineEdit(panel), "txtName", TwipsRect(1560, 0, 5295, 285));
    // The name box accepts at most kLongestScreenSaverName characters.
    txtName->setMaxLength(static_cast<int>(kLongestScreenSaverName));
}

void frmSetup::BuildDestinationPanel(QWidget* panel) {
    lblSetup[1] = CaptionLabel(panel, tr("Destination:"), {0, 0});
    drvDrive = Place(new DriveList(panel), "drvDrive", TwipsRect(0, 240, 6855, 315));
    txtSetupDest = Place(new QLineEdit(panel), "txtSetupDest", TwipsRect(0, 600, 6855, 285));
    dirSetup = Place(new DirectoryList(panel), "dirSetup", TwipsRect(0, 960, 6855, 1215));
    // The drive list starts on the drive of the directory list's starting path, so the two agree
    // when first shown.
    drvDrive->ShowDriveOf(dirSetup->Path());
}

void frmSetup::BuildDependenciesPanel(QWidget* panel) {
    lblSetup[2] = CaptionLabel(panel, tr("Dependencies:"), {0, 0});
    lstDependencies = Place(new QListWidget(panel), "lstDependencies", TwipsRect(0, 240, 6855, 1635));
}

void frmSetup::BuildContentPanel(QWidget* panel) {
    lblSetup[3] = CaptionLabel(panel, tr("Multimedia Files:"), {0, 0});
    auto* dropList = Place(new FileDropList(panel), "lstFiles", TwipsRect(0, 240, 5295, 1815));
    // Dropped files go through the same AddFilesToList as the Add button.
    connect(dropList, &FileDropList::FilesDropped, this, &frmSetup::AddFilesToList);
    lstFiles = dropList;
    lstFiles->setSelectionMode(QAbstractItemView::SingleSelection);
    cmdAddFile = Button(panel, "cmdAddFile", tr("&Add..."), TwipsRect(5400, 240, 1455, 375));
    cmdRemoveFile = Button(panel, "cmdRemoveFile", tr("&Remove"), TwipsRect(5400, 720, 1455, 375));
    cmdFileDetails = Button(panel, "cmdFileDetails", tr("File &Details"), TwipsRect(5400, 1320, 1455, 375));
}

void frmSetup::BuildScreensPanel(QWidget* panel) {
    lblWidth = CaptionLabel(panel, tr("Width"), {Twips(5640), 0});
    lblWidth->setObjectName(QStringLiteral("lblWidth"));
    lblHeight = CaptionLabel(panel, tr("Height"), {Twips(6360), 0});
    lblHeight->setObjectName(QStringLiteral("lblHeight"));
    Line2 = LineControl(panel, "Line2", QRect(Twips(6240), 0, 1, Twips(2160)), kEtchedRuleGrey);

    // labelIndex selects the lblSetup slot. Slot 8 is skipped here because the finish panel's
    // label takes it.
    struct Row {
        int labelIndex;
        const char* caption;
        QComboBox** list;
        const char* listName;
    };
    const Row rows[] = {
        {4, "&Screen Saver File/URL (required):", &cboStartup, "cboStartup"},
        {5, "&Preview File/URL (recommended):", &cboPreview, "cboPreview"},
        {6, "&About File/URL (optional):", &cboAbout, "cboAbout"},
        {7, "&Properties File/URL (optional):", &cboProperties, "cboProperties"},
        {9, "&Help File/URL (optional):", &cboHelp, "cboHelp"},
    };
    // The rows sit 360 twips apart: Startup at 360, Preview at 720, About at 1080, Properties at
    // 1440 and Help at 1800.
    int iTop = 360;
    for (const Row& row : rows) {
        lblSetup[row.labelIndex] = CaptionLabel(panel, tr(row.caption), {0, Twips(iTop)});
        QComboBox* list = Place(new QComboBox(panel), row.listName, TwipsRect(2520, iTop, 3015, 315));
        list->setEditable(true);
        list->setInsertPolicy(QComboBox::NoInsert);  // typing names a page; it adds no entry
        // The caption's & mnemonic moves focus to this box.
        lblSetup[row.labelIndex]->setBuddy(list);
        *row.list = list;
        iTop += 360;
    }
    // Each size control sits on its list's row: the fixed Preview size at 720, and the editable
    // About and Properties sizes at 1080 and 1440. The Help row at 1800 has no size.
    lblPreviewWidth = FixedSize(panel, "lblPreviewWidth", 5640, 720, QStringLiteral("151"));
    lblPreviewHeight = FixedSize(panel, "lblPreviewHeight", 6360, 720, QStringLiteral("111"));
    txtAboutWidth = SizeBox(panel, "txtAboutWidth", 5640, 1080, QStringLiteral("390"));
    txtAboutHeight = SizeBox(panel, "txtAboutHeight", 6360, 1080, QStringLiteral("290"));
    txtPropertiesWidth = SizeBox(panel, "txtPropertiesWidth", 5640, 1440, QStringLiteral("390"));
    txtPropertiesHeight = SizeBox(panel, "txtPropertiesHeight", 6360, 1440, QStringLiteral("130"));
}

void frmSetup::BuildClosingPanel(QWidget* panel) {
    // The control takes the panel's full 6855 x 2175 twips, the same size as the stack.
    ctlClosing = Place(new CloseScreenSaver(panel), "ctlClosing", TwipsRect(0, 0, 6855, 2175));
}

void frmSetup::BuildFinishPanel(QWidget* panel) {
    lblSetup[8] = CaptionLabel(panel, tr("To build your setup program press finish."), {Twips(2040), Twips(1440)});
    // Below the label and clear of it, at the panel's foot.
    cmdSaveAnswers = Button(panel, "cmdSaveAnswers", tr("Save &Answers..."), TwipsRect(2040, 1800, 1455, 375));
}

}  // namespace glimforge
