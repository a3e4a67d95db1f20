/*
 * Creates named, placed controls for the twip-laid windows and chains their tab order.
 */
#include "gui/widgets/Placement.h"

namespace glimforge {

QLabel* CaptionLabel(QWidget* parent, const char* name, const QString& sCaption, QPoint place) {
    auto* label = new QLabel(sCaption, parent);
    label->setObjectName(QString::fromLatin1(name));
    label->move(place);
    // Sized after the caption is set, so the label fits its text in its font.
    label->adjustSize();
    return label;
}

QPushButton* Button(QWidget* parent, const char* name, const QString& sCaption, QRect geometry) {
    return Place(new QPushButton(sCaption, parent), name, geometry);
}

void TabOrder(std::initializer_list<QWidget*> controls) {
    QWidget* previous = nullptr;
    for (QWidget* control : controls) {
        // Each control follows the one before it; a list of one control changes nothing.
        if (previous) {
            QWidget::setTabOrder(previous, control);
        }
        previous = control;
    }
}

}  // namespace glimforge
