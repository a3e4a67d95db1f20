#pragma once

#include "gui/seams/Browser.h"
#include "gui/seams/MessageBoxes.h"

namespace glimforge {

// Hands documents to the desktop's browser and tells the author when it cannot.
class QtBrowser : public Browser {
public:
    explicit QtBrowser(MessageBoxes& messageBoxes) : m_messageBoxes(messageBoxes) {}
    void OpenDocument(const std::string& sDocument) override;

private:
    MessageBoxes& m_messageBoxes;
};

}  // namespace glimforge
