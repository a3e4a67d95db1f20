#pragma once

#include <QLabel>
#include <QPushButton>
#include <QRect>
#include <QString>
#include <initializer_list>

namespace glimforge {

// Windows lay out their controls in twips and name each one, so that tests and the
// screenshot tool find them by the names the layout gives.

template <typename Control>
Control* Place(Control* control, const char* name, QRect geometry) {
    control->setObjectName(QString::fromLatin1(name));
    control->setGeometry(geometry);
    return control;
}

// A label at a place in pixels, sized to its caption.
QLabel* CaptionLabel(QWidget* parent, const char* name, const QString& sCaption, QPoint place);

QPushButton* Button(QWidget* parent, const char* name, const QString& sCaption, QRect geometry);

// Tab takes the controls in this order, as the eye reads them.
void TabOrder(std::initializer_list<QWidget*> controls);

}  // namespace glimforge
