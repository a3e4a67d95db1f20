#include "gui/wizard/MessageBoxFailureReporter.h"

namespace glimforge {

void MessageBoxFailureReporter::StepFailed(const std::string& sDescription) {
    m_messageBoxes.Show(m_owner, {MessageId::StepFailed, QString::fromStdString(sDescription)});
}

void MessageBoxFailureReporter::SetupKitCopyFailed(const std::string& sDescription, const std::string& sSource,
                                                   const std::string& sTarget) {
    const QString sBreak = QStringLiteral("\r\n\r\n");
    m_messageBoxes.Show(m_owner, {MessageId::SetupKitCopyFailed, QString::fromStdString(sDescription) + sBreak + QString::fromStdString(sSource) +
                                      sBreak + QString::fromStdString(sTarget),
                                  MessageIcon::Error, MessageButtons::Ok, QStringLiteral("Error Copying Setup Files")});
}

}  // namespace glimforge
