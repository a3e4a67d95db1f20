#include "gui/windows/frmAbout.h"

#include <QLabel>
#include <QPushButton>
#include <QtGlobal>
#include <algorithm>

#include "gui/widgets/HorizontalLine.h"
#include "gui/widgets/Twips.h"

namespace glimforge {

namespace {

QLabel* AboutLabel(QWidget* parent, int iIndex, const QString& sCaption, const QFont& font,
                   int iTop) {
    auto* label = new QLabel(sCaption, parent);
    label->setObjectName(QStringLiteral("lblAbout%1").arg(iIndex));
    label->setFont(font);
    label->move(Twips(240), Twips(iTop));
    label->adjustSize();  // sized to its text
    return label;
}

// A paragraph under the rule, wrapped to the rule's width and as tall as its text needs in
// the font the system gives it, so that no line is cut where fonts run larger.
QLabel* AboutParagraph(QWidget* parent, int iIndex, const QString& sText, int iTop) {
    auto* label = new QLabel(sText, parent);
    label->setObjectName(QStringLiteral("lblAbout%1").arg(iIndex));
    label->setWordWrap(true);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    label->setTextFormat(Qt::PlainText);
    const int iWidth = Twips(5520);
    label->setGeometry(Twips(240), iTop, iWidth, label->heightForWidth(iWidth));
    return label;
}

QFont SizedFont(const QString& sFamily, qreal pointSize) {
    QFont font(sFamily);
    font.setPointSizeF(pointSize);
    return font;
}

}  // namespace

frmAbout::frmAbout(QWidget* frmOwner)
    : ModalWindow(frmOwner, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint |
                                Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                                Qt::WindowCloseButtonHint) {
    setObjectName(QStringLiteral("frmAbout"));
    setAttribute(
        Qt::WA_WindowPropagation);  // the owner's dialog font, which the twip layout was drawn for
    setWindowTitle(tr("About"));

    // The product line's name, with the closing blank of its caption, and its version.
    lblAbout[0] =
        AboutLabel(this, 0, tr("Glimvane "), SizedFont(QStringLiteral("MS Sans Serif"), 18), 0);
    lblAbout[1] = AboutLabel(this, 1, tr("Version %1").arg(QStringLiteral(GLIMFORGE_VERSION)),
                             SizedFont(QStringLiteral("Arial"), 9.75), 480);
    Line1 = HorizontalLine(this, "Line1", 240, 5760, 1080, palette().color(QPalette::WindowText));
    lblAbout[2] = AboutParagraph(
        this, 2,
        tr("Glimforge is the setup wizard for Glimvane screen savers made of web pages. It "
           "turns the HTML pages, pictures and sounds of a screen saver into a package from "
           "which it installs on Windows: a setup program, the Glimvane screen saver host under "
           "your screen saver's name, your content and the settings the screen saver reads."),
        Twips(1260));
    lblAbout[3] = AboutParagraph(
        this, 3,
        tr("Made with Qt %1, which is used under the GNU Lesser General Public License, "
           "version 3.")
            .arg(QString::fromLatin1(qVersion())),
        lblAbout[2]->geometry().bottom() + 1 + Twips(180));

    // The button keeps its place unless the texts above need more room; the window then
    // grows by what they need.
    const int iOKTop = std::max(Twips(3840), lblAbout[3]->geometry().bottom() + 1 + Twips(240));
    cmdOK = new QPushButton(tr("OK"), this);
    cmdOK->setObjectName(QStringLiteral("cmdOK"));
    cmdOK->setGeometry(Twips(4560), iOKTop, Twips(1215), Twips(375));
    setFixedSize(Twips(6000), iOKTop - Twips(3840) + Twips(4380));
    cmdOK->setDefault(true);
    connect(cmdOK, &QPushButton::clicked, this, &frmAbout::cmdOK_Click);
}

void frmAbout::cmdOK_Click() {
    close();
}

}  // namespace glimforge
