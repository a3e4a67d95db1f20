#pragma once

#include "gui/seams/SharedUtilities.h"
#include "gui/seams/MessageBoxes.h"

namespace glimforge {

// Hands documents to the desktop's browser and tells the author when it cannot.
class QtSharedUtilities : public SharedUtilities {
public:
    explicit QtSharedUtilities(MessageBoxes& messageBoxes) : m_messageBoxes(messageBoxes) {}
    void OpenDocument(const std::string& sDocument) override;

private:
    MessageBoxes& m_messageBoxes;
};

}  // namespace glimforge
