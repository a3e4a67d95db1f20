#pragma once

#include <ostream>
#include <string>

#include "core/generator/FailureReporter.h"

namespace glimforge {

// The text with its CR LF line breaks as the console's line ends.
std::string ConsoleLines(const std::string& sText);

// Tells of the generation run on a console: a line on the output as each step starts,
// and each failure on the error stream, with the description the window would show.
class ConsoleReporter : public FailureReporter {
public:
    ConsoleReporter(std::ostream& out, std::ostream& err) : m_out(out), m_err(err) {}

    void StepStarting(GenerationStep step) override;
    void StepFailed(const std::string& sDescription) override;
    void SetupKitCopyFailed(const std::string& sDescription, const std::string& sSource,
                            const std::string& sTarget) override;

    int FailedSteps() const { return m_iFailedSteps; }

private:
    std::ostream& m_out;
    std::ostream& m_err;
    int m_iFailedSteps = 0;  // each failing step reports once
};

}  // namespace glimforge
