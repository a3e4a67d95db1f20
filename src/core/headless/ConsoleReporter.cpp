#include "core/headless/ConsoleReporter.h"

namespace glimforge {

namespace {

const char* StepTitle(GenerationStep step) {
    switch (step) {
        case GenerationStep::HostCopy:
            return "Copying the screen saver host";
        case GenerationStep::SetupKitCopy:
            return "Copying the setup kit";
        case GenerationStep::SetupList:
            return "Writing the setup list";
        case GenerationStep::ContentCopy:
            return "Copying the content files";
        case GenerationStep::Settings:
            return "Writing the settings file";
        case GenerationStep::Dependencies:
            return "Copying the dependencies";
    }
    return "";
}

}  // namespace

std::string ConsoleLines(const std::string& sText) {
    std::string sLines;
    for (size_t i = 0; i < sText.size(); ++i) {
        if (sText.compare(i, 2, "\r\n") != 0) {
            sLines += sText[i];
        }
    }
    return sLines;
}

void ConsoleReporter::StepStarting(GenerationStep step) {
    m_out << "Step " << static_cast<int>(step) + 1 << " of " << kGenerationStepCount << ": "
          << StepTitle(step) << std::endl;
}

void ConsoleReporter::StepFailed(const std::string& sDescription) {
    ++m_iFailedSteps;
    m_err << "Failed: " << ConsoleLines(sDescription) << std::endl;
}

void ConsoleReporter::SetupKitCopyFailed(const std::string& sDescription,
                                         const std::string& sSource, const std::string& sTarget) {
    ++m_iFailedSteps;
    m_err << "Error Copying Setup Files: " << ConsoleLines(sDescription) << "\n  from " << sSource
          << "\n  to " << sTarget << std::endl;
}

}  // namespace glimforge
