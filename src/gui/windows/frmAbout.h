#pragma once

#include "gui/windows/ModalWindow.h"
#include <array>

class QFrame;
class QLabel;
class QPushButton;

namespace glimforge {

// The About window of the Help menu: the runtime's name and version.
class frmAbout : public ModalWindow {
    Q_OBJECT

public:
    explicit frmAbout(QWidget* frmOwner);

    void cmdOK_Click();

private:
    std::array<QLabel*, 2> lblAbout{};
    QFrame* Line1 = nullptr;
    QPushButton* cmdOK = nullptr;
};

}  // namespace glimforge
