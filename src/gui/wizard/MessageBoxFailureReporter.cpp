/*
 * Turns generation failures into error message boxes over the owner window, worded by
 * StepFailureText. A failed setup kit copy also gives the source and the target, each after an
 * empty line, under its own title.
 */
#include "gui/wizard/MessageBoxFailureReporter.h"

namespace glimforge {

void MessageBoxFailureReporter::StepFailed(GenerationStep step, const std::string& sDescription) {
    m_messageBoxes.Show(m_owner, {MessageId::StepFailed,
                                  QString::fromStdString(StepFailureText(step, sDescription)),
                                  MessageIcon::Error});
}

void MessageBoxFailureReporter::SetupKitCopyFailed(const std::string& sDescription, const std::string& sSource,
                                                   const std::string& sTarget) {
    // An empty line between the failure text, the source and the target.
    const QString sBreak = QStringLiteral("\r\n\r\n");
    const std::string sText = StepFailureText(GenerationStep::SetupKitCopy, sDescription);
    m_messageBoxes.Show(m_owner, {MessageId::SetupKitCopyFailed,
                                  QString::fromStdString(sText) + sBreak + QString::fromStdString(sSource) + sBreak +
                                      QString::fromStdString(sTarget),
                                  MessageIcon::Error, MessageButtons::Ok, QStringLiteral("Error Copying Setup Files")});
}

}  // namespace glimforge
