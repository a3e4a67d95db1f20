/*
 * Shows the message in the system's box and turns the result into an answer: Ok for an Ok box,
 * otherwise Yes or No.
 */
#include "gui/seams/QtMessageBoxes.h"

#include "gui/seams/SystemMessageBox.h"

namespace glimforge {

MessageAnswer QtMessageBoxes::Show(QWidget* owner, const Message& message) {
    const bool bYesNo = message.buttons == MessageButtons::YesNo;
    const bool bYes = ShowMessageBox(owner, message, bYesNo);
    if (!bYesNo) {
        return MessageAnswer::Ok;
    }
    return bYes ? MessageAnswer::Yes : MessageAnswer::No;
}

}  // namespace glimforge
