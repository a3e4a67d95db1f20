#pragma once

#include <chrono>
#include <ostream>
#include <string>

#include "core/generator/GenerationReporter.h"
#include "core/headless/CopyRate.h"

namespace glimforge {

// The text with its CR LF line breaks as the console's line ends.
std::string ConsoleLines(const std::string& sText);

// How much the console is told besides the failures.
enum class ConsoleStyle {
    Lines,        // a line as each step starts: for a pipe or a file
    ProgressBar,  // those lines, and a copy's progress on one line redrawn in place: for a terminal
    Quiet,        // nothing but the failures
};

// Tells of the generation run on a console: the steps and progress on the output, as the
// style asks, and each failure on the error stream, with the description the window would show.
class ConsoleReporter : public GenerationReporter {
public:
    ConsoleReporter(std::ostream& out, std::ostream& err, ConsoleStyle style = ConsoleStyle::Lines)
        : m_out(out), m_err(err), m_style(style) {}

    void StepStarting(GenerationStep step) override;
    void Progress(const CopyProgress& progress) override;
    void StepFailed(const std::string& sDescription) override;
    void SetupKitCopyFailed(const std::string& sDescription, const std::string& sSource,
                            const std::string& sTarget) override;

    int FailedSteps() const { return m_iFailedSteps; }

private:
    using Clock = std::chrono::steady_clock;

    void DrawBar(const CopyProgress& progress, Clock::time_point now);
    // Ends the bar's line, so that what follows starts a line of its own.
    void EndBar();

    std::ostream& m_out;
    std::ostream& m_err;
    const ConsoleStyle m_style;
    int m_iFailedSteps = 0;    // each failing step reports once
    bool m_bBarShown = false;  // the bar's line is not ended yet
    size_t m_iBarLength = 0;   // of the bar line drawn last, to blank what a shorter one leaves
    CopyRate m_rate;  // of the copy under way, noted as the bar is drawn
    Clock::time_point m_lastDrawn;
};

}  // namespace glimforge
