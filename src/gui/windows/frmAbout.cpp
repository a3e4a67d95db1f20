#include "gui/windows/frmAbout.h"

#include <QLabel>
#include <QPushButton>
#include <QtGlobal>

#include "gui/widgets/HorizontalLine.h"
#include "gui/widgets/Twips.h"

namespace glimforge {

namespace {

QLabel* AboutLabel(QWidget* parent, int iIndex, const QString& sCaption, const QFont& font, int iTop) {
    auto* label = new QLabel(sCaption, parent);
    label->setObjectName(QStringLiteral("lblAbout%1").arg(iIndex));
    label->setFont(font);
    label->move(Twips(240), Twips(iTop));
    label->adjustSize();  // sized to its text
    return label;
}

// A paragraph under the rule, wrapped to the rule's width.
QLabel* AboutParagraph(QWidget* parent, int iIndex, const QString& sText, int iTop, int iHeight) {
    auto* label = new QLabel(sText, parent);
    label->setObjectName(QStringLiteral("lblAbout%1").arg(iIndex));
    label->setGeometry(TwipsRect(240, iTop, 5520, iHeight));
    label->setWordWrap(true);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    label->setTextFormat(Qt::PlainText);
    return label;
}

QFont SizedFont(const QString& sFamily, qreal pointSize) {
    QFont font(sFamily);
    font.setPointSizeF(pointSize);
    return font;
}

}  // namespace

frmAbout::frmAbout(QWidget* frmOwner)
    : ModalWindow(frmOwner, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::CustomizeWindowHint |
                            Qt::WindowTitleHint | Qt::WindowCloseButtonHint) {
    setObjectName(QStringLiteral("frmAbout"));
    setAttribute(Qt::WA_WindowPropagation);  // the owner's dialog font, which the twip layout was drawn for
    setWindowTitle(tr("About"));
    setFixedSize(Twips(6000), Twips(4380));

    lblAbout[0] =
        AboutLabel(this, 0, tr("Glimforge"), SizedFont(QStringLiteral("MS Sans Serif"), 18), 0);
    lblAbout[1] = AboutLabel(this, 1, tr("Version %1").arg(QStringLiteral(GLIMFORGE_VERSION)),
                             SizedFont(QStringLiteral("Arial"), 9.75), 480);
    Line1 = HorizontalLine(this, "Line1", 240, 5760, 1080, palette().color(QPalette::WindowText));
    lblAbout[2] = AboutParagraph(
        this, 2,
        tr("The setup wizard for screen savers made of web pages. It turns the HTML pages, "
           "pictures and sounds of a screen saver into a package from which it installs on "
           "Windows: a setup program, the Glimvane screen saver host under your screen saver's "
           "name, your content and the settings the screen saver reads."),
        1260, 1320);
    lblAbout[3] = AboutParagraph(
        this, 3,
        tr("Made with Qt %1, which is used under the GNU Lesser General Public License, "
           "version 3.")
            .arg(QString::fromLatin1(qVersion())),
        2700, 480);

    cmdOK = new QPushButton(tr("OK"), this);
    cmdOK->setObjectName(QStringLiteral("cmdOK"));
    cmdOK->setGeometry(TwipsRect(4560, 3840, 1215, 375));
    cmdOK->setDefault(true);
    connect(cmdOK, &QPushButton::clicked, this, &frmAbout::cmdOK_Click);
}

void frmAbout::cmdOK_Click() {
    close();
}

}  // namespace glimforge
