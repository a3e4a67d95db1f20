/*
 * The real message boxes; each message goes to ShowMessageBox.
 */
#pragma once

#include "gui/seams/MessageBoxes.h"

namespace glimforge {

class QtMessageBoxes : public MessageBoxes {
public:
    MessageAnswer Show(QWidget* owner, const Message& message) override;
};

}  // namespace glimforge
