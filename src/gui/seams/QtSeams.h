/*
 * Holds the real seam objects in one owner and hands them out as a Seams made of references. Those
 * references point into this object, so it must outlive every Seams taken from it.
 */
#pragma once

#include <QDialog>

#include "gui/seams/QtBrowser.h"
#include "gui/seams/QtFileDialogs.h"
#include "gui/seams/QtMessageBoxes.h"
#include "gui/seams/QtProcessStarter.h"
#include "gui/seams/Seams.h"

namespace glimforge {

class QtModalWindows : public ModalWindows {
public:
    void ShowModal(QDialog& window) override { window.exec(); }
};

// The real seams, for the program itself.
class QtSeams {
public:
    // m_messageBoxes is declared before m_browser, so the boxes are already built when the browser
    // receives them.
    QtSeams() : m_browser(m_messageBoxes) {}
    Seams Get() {
        return {m_messageBoxes, m_fileDialogs, m_modalWindows, m_browser, m_processStarter};
    }

private:
    QtMessageBoxes m_messageBoxes;
    QtFileDialogs m_fileDialogs;
    QtModalWindows m_modalWindows;
    QtBrowser m_browser;
    QtProcessStarter m_processStarter;
};

}  // namespace glimforge
