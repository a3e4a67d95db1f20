/*
 * Builds thin coloured frames used as rules; HorizontalLine converts twip coordinates and hands a
 * one-pixel-high rectangle to LineControl.
 */
#include "gui/widgets/HorizontalLine.h"

#include <QFrame>

#include "gui/widgets/Twips.h"

namespace glimforge {

QFrame* HorizontalLine(QWidget* parent, const char* name, int iLeft, int iRight, int iTop, const QColor& colour) {
    // The width is the twip span converted once: from 120 to 8040 gives Twips(7920), which is 528
    // pixels.
    return LineControl(parent, name, QRect(Twips(iLeft), Twips(iTop), Twips(iRight - iLeft), 1), colour);
}

QFrame* LineControl(QWidget* parent, const char* name, const QRect& geometry, const QColor& colour) {
    auto* line = new QFrame(parent);
    line->setObjectName(QString::fromLatin1(name));
    line->setGeometry(geometry);
    // The line is the frame's filled background, so the palette's Window colour sets its colour.
    line->setAutoFillBackground(true);
    QPalette palette = line->palette();
    palette.setColor(QPalette::Window, colour);
    line->setPalette(palette);
    return line;
}

}  // namespace glimforge
