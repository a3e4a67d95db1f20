#pragma once

#include <QMargins>
#include <QPoint>
#include <QRect>
#include <QSize>

class QWidget;

namespace glimforge {

// Where a window of the client size goes so that its frame, title bar included, is centred
// on the owner's frame: the top left corner of its frame.
QPoint FrameCentredOn(const QRect& ownerFrame, const QSize& clientSize,
                      const QMargins& frameMargins);

// Centres the window's frame on its owner's frame, as it is about to show. Qt centres the
// client area before the window manager has framed the window, which leaves the frame a
// title bar's height too high. While the window has no frame yet, the owner's frame
// margins stand for its own: one window manager frames both alike.
void CentreFrameOnOwner(QWidget& window);

}  // namespace glimforge
