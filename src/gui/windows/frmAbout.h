#pragma once

#include <QDialog>
#include <array>

class QFrame;
class QLabel;
class QPushButton;

namespace glimforge {

// The About window of the Help menu: the runtime's name and version.
class frmAbout : public QDialog {
    Q_OBJECT

public:
    explicit frmAbout(QWidget* frmOwner);

    void cmdOK_Click();

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    std::array<QLabel*, 2> lblAbout{};
    QFrame* Line1 = nullptr;
    QPushButton* cmdOK = nullptr;
};

}  // namespace glimforge
