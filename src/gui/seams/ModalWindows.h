#pragma once

class QDialog;

namespace glimforge {

// Shows the system's own modal windows (File Details, completion, About), so that
// a test can work a window and close it instead of a person.
class ModalWindows {
public:
    virtual ~ModalWindows() = default;

    // Returns when the window has closed.
    virtual void ShowModal(QDialog& window) = 0;
};

}  // namespace glimforge
