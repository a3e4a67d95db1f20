/*
 * Pushes the wait shape onto Qt's override-cursor stack on construction and pops it on
 * destruction. IsWaitPointerShown looks only at the top of that stack.
 */
#include "gui/seams/WaitPointer.h"

#include <QCursor>
#include <QGuiApplication>

namespace glimforge {

WaitPointer::WaitPointer() {
    QGuiApplication::setOverrideCursor(QCursor(Qt::WaitCursor));
}

WaitPointer::~WaitPointer() {
    QGuiApplication::restoreOverrideCursor();
}

bool IsWaitPointerShown() {
    const QCursor* cursor = QGuiApplication::overrideCursor();
    return cursor && cursor->shape() == Qt::WaitCursor;
}

}  // namespace glimforge
