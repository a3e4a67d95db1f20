#pragma once

#include "gui/seams/MessageBoxes.h"

namespace glimforge {

// Shows the message box the system's way and waits until it is answered: true when Yes was
// pressed. On Windows it is the system's own box, centred on its owner, with its sound and
// the buttons in the system's language; here Qt's, its frame centred on its owner's frame
// and its text in the owner's face.
bool ShowMessageBox(QWidget* owner, const Message& message, bool bYesNo);

}  // namespace glimforge
