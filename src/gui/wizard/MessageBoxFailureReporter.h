#pragma once

#include "core/generator/GenerationReporter.h"
#include "gui/seams/MessageBoxes.h"

namespace glimforge {

// Tells the author of the generation run's failures in message boxes over the owner.
class MessageBoxFailureReporter : public GenerationReporter {
public:
    MessageBoxFailureReporter(MessageBoxes& messageBoxes, QWidget* owner)
        : m_messageBoxes(messageBoxes), m_owner(owner) {}

    // The progress window tells the steps; only failures come here.
    void StepStarting(GenerationStep) override {}
    void StepFailed(const std::string& sDescription) override;
    void SetupKitCopyFailed(const std::string& sDescription, const std::string& sSource,
                            const std::string& sTarget) override;

private:
    MessageBoxes& m_messageBoxes;
    QWidget* m_owner;
};

}  // namespace glimforge
