#include "gui/windows/ModalWindow.h"

#include <QKeyEvent>

namespace glimforge {

void ModalWindow::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Escape) {
        return;
    }
    QDialog::keyPressEvent(event);
}

}  // namespace glimforge
