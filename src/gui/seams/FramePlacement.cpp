/*
 * Places a window so that its frame, title bar included, is centred on its owner's frame. A
 * window's margins are the gaps between its frameGeometry and its geometry. FrameCentredOn does
 * the arithmetic, and CentreFrameOnOwner applies it, using the owner's margins while the window's
 * own margins are still null.
 */
#include "gui/seams/FramePlacement.h"

#include <QWidget>

namespace glimforge {

namespace {

QMargins FrameMarginsOf(const QWidget& window) {
    const QRect frame = window.frameGeometry();
    const QRect client = window.geometry();
    return {client.left() - frame.left(), client.top() - frame.top(),
            frame.right() - client.right(), frame.bottom() - client.bottom()};
}

}  // namespace

QPoint FrameCentredOn(const QRect& ownerFrame, const QSize& clientSize,
                      const QMargins& frameMargins) {
    // Example: an owner frame at (100, 50) sized 800×600, a client of 400×300 and margins 5, 30,
    // 5, 5 give a frame of 410×335 and a corner at (100+195, 50+132) = (295, 182).
    const QSize frame = clientSize.grownBy(frameMargins);
    return {ownerFrame.x() + (ownerFrame.width() - frame.width()) / 2,
            ownerFrame.y() + (ownerFrame.height() - frame.height()) / 2};
}

void CentreFrameOnOwner(QWidget& window) {
    // A window without a parent has no owner, so it stays where Qt put it.
    const QWidget* owner = window.parentWidget() ? window.parentWidget()->window() : nullptr;
    if (!owner) {
        return;
    }
    const QMargins own = FrameMarginsOf(window);
    const QMargins margins = own.isNull() ? FrameMarginsOf(*owner) : own;
    const QPoint frameCorner = FrameCentredOn(owner->frameGeometry(), window.size(), margins);
    // The client area is placed: a move before the frame exists would put the client where
    // the frame belongs.
    window.setGeometry(QRect(frameCorner + QPoint(margins.left(), margins.top()), window.size()));
}

}  // namespace glimforge
