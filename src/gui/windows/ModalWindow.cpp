/*
 * Dialog base that ignores Escape and centres itself on its owner whenever the program shows it.
 */
#include "gui/windows/ModalWindow.h"

#include <QKeyEvent>
#include <QShowEvent>

#include "gui/seams/FramePlacement.h"

namespace glimforge {

void ModalWindow::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Escape) {
        // Swallowed before QDialog would reject the window.
        return;
    }
    QDialog::keyPressEvent(event);
}

void ModalWindow::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    // Spontaneous shows come from the window system, for example on restore, so only the program's
    // own show is centred.
    if (!event->spontaneous()) {
        CentreFrameOnOwner(*this);
    }
}

}  // namespace glimforge
