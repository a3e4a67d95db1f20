#include "gui/windows/frmAbout.h"

#include <QLabel>
#include <QPushButton>

#include "gui/widgets/Twips.h"
#include "gui/widgets/HorizontalLine.h"

namespace glimforge {

namespace {

QLabel* AboutLabel(QWidget* parent, int iIndex, const QString& sCaption, const QFont& font, int iTop) {
    auto* label = new QLabel(sCaption, parent);
    label->setObjectName(QStringLiteral("lblAbout%1").arg(iIndex));
    label->setFont(font);
    label->move(Twips(240), Twips(iTop));
    label->adjustSize();  // sized to its caption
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

    // The closing blank of the name is part of its caption.
    lblAbout[0] = AboutLabel(this, 0, tr("Glimvane "), SizedFont(QStringLiteral("MS Sans Serif"), 18), 0);
    lblAbout[1] = AboutLabel(this, 1, tr("Version 2.0"), SizedFont(QStringLiteral("Arial"), 9.75), 480);
    Line1 = HorizontalLine(this, "Line1", 240, 5760, 1080, palette().color(QPalette::WindowText));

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
