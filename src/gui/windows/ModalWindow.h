#pragma once

#include <QDialog>

namespace glimforge {

// A window the wizard shows modally over itself (File Details, completion, About, the
// pre-flight findings, the progress of Finish), its frame centred on its owner's. None of
// them has a cancel button, so Escape closes none of them unless the window says so:
// only their own buttons and the close box do.
class ModalWindow : public QDialog {
    Q_OBJECT

public:
    using QDialog::QDialog;

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void showEvent(QShowEvent* event) override;
};

}  // namespace glimforge
