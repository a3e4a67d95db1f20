#pragma once

#include "gui/windows/ModalWindow.h"
#include <array>

class QFrame;
class QLabel;
class QPushButton;

namespace glimforge {

// The About window of the Help menu: Glimforge's name and version, what it does, and
// the library it is made with.
class frmAbout : public ModalWindow {
    Q_OBJECT

public:
    explicit frmAbout(QWidget* frmOwner);

    void cmdOK_Click();

private:
    std::array<QLabel*, 4> lblAbout{};
    QFrame* Line1 = nullptr;
    QPushButton* cmdOK = nullptr;
};

}  // namespace glimforge
