#pragma once

#include <QWidget>
#include <array>

class QCheckBox;

namespace glimforge {

// The closing-options control of page 6: the four conditions under which the
// running screen saver closes, each a truth value that the settings file carries.
class CloseScreenSaver : public QWidget {
    Q_OBJECT

public:
    explicit CloseScreenSaver(QWidget* parent = nullptr);

    // Closing option 1 to 4.
    bool ClosingOption(int iOption) const;
    void SetClosingOption(int iOption, bool bOn);

private:
    std::array<QCheckBox*, 4> m_options{};
};

}  // namespace glimforge
