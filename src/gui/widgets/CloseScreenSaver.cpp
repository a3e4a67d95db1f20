/*
 * Builds the panel of closing options: a label above one ticked checkbox for each entry of
 * kOptions. Callers number the options from 1, and ClosingOption and SetClosingOption subtract one
 * to reach the box in m_options.
 */
#include "gui/widgets/CloseScreenSaver.h"

#include <QCheckBox>
#include <QLabel>
#include <QVBoxLayout>

namespace glimforge {

namespace {

struct ClosingOptionText {
    const char* caption;
    const char* objectName;
};

// Entry i is option i+1. The loop walks m_options.size() entries of this table, so the two lengths
// must agree.
constexpr ClosingOptionText kOptions[] = {
    {"Close when the &mouse moves", "chkCloseOnMouseMove"},
    {"Close on a mouse c&lick", "chkCloseOnMouseClick"},
    {"Close on a key &press", "chkCloseOnKeyPress"},
    {"Close when the page &asks to (window.close)", "chkCloseOnPageRequest"},
};

}  // namespace

CloseScreenSaver::CloseScreenSaver(QWidget* parent) : QWidget(parent) {
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(new QLabel(tr("The running screen saver closes when one of the ticked events happens:"), this));
    for (size_t i = 0; i < m_options.size(); ++i) {
        // tr() takes the caption as its source text; the ampersand marks the letter of the box's
        // keyboard shortcut.
        m_options[i] = new QCheckBox(tr(kOptions[i].caption), this);
        m_options[i]->setObjectName(kOptions[i].objectName);
        m_options[i]->setChecked(true);  // a screen saver usually closes on any of them
        layout->addWidget(m_options[i]);
    }
    layout->addStretch();
}

bool CloseScreenSaver::ClosingOption(int iOption) const {
    // For example, ClosingOption(3) reads m_options[2], the key-press box.
    return m_options.at(static_cast<size_t>(iOption - 1))->isChecked();
}

void CloseScreenSaver::SetClosingOption(int iOption, bool bOn) {
    m_options.at(static_cast<size_t>(iOption - 1))->setChecked(bOn);
}

}  // namespace glimforge
