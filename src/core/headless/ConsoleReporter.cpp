#include "core/headless/ConsoleReporter.h"

#include "core/headless/ProgressBar.h"

namespace glimforge {

namespace {

// Redrawing more often than this only flickers, and costs the copy time.
constexpr std::chrono::milliseconds kRedrawInterval(100);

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
    EndBar();
    if (m_style != ConsoleStyle::Quiet) {
        m_out << StepHeading(step) << std::endl;
    }
}

void ConsoleReporter::Progress(const CopyProgress& progress) {
    if (m_style != ConsoleStyle::ProgressBar || progress.filesTotal == 0) {
        return;
    }
    const Clock::time_point now = Clock::now();
    if (progress.filesDone == 0 && progress.bytesDone == 0) {
        m_rate = CopyRate();  // the copy begins
    }
    // The first and the last count always show; those between, at most every interval.
    const bool bLast = progress.filesDone == progress.filesTotal;
    if (m_bBarShown && !bLast && now - m_lastDrawn < kRedrawInterval) {
        return;
    }
    DrawBar(progress, now);
}

void ConsoleReporter::DrawBar(const CopyProgress& progress, Clock::time_point now) {
    m_rate.Note(now, progress.bytesDone);
    const std::string sLine = ProgressBarLine(progress, m_rate.BytesPerSecond());
    // A carriage return goes back to the line's start; blanks cover the rest of a longer line.
    m_out << '\r' << sLine
          << std::string(m_iBarLength > sLine.size() ? m_iBarLength - sLine.size() : 0, ' ')
          << std::flush;
    m_iBarLength = sLine.size();
    m_bBarShown = true;
    m_lastDrawn = now;
}

void ConsoleReporter::EndBar() {
    if (m_bBarShown) {
        m_out << std::endl;
        m_bBarShown = false;
        m_iBarLength = 0;
    }
}

void ConsoleReporter::StepFailed(const std::string& sDescription) {
    EndBar();
    ++m_iFailedSteps;
    m_err << "Failed: " << ConsoleLines(sDescription) << std::endl;
}

void ConsoleReporter::SetupKitCopyFailed(const std::string& sDescription,
                                         const std::string& sSource, const std::string& sTarget) {
    EndBar();
    ++m_iFailedSteps;
    m_err << "Error Copying Setup Files: " << ConsoleLines(sDescription) << "\n  from " << sSource
          << "\n  to " << sTarget << std::endl;
}

}  // namespace glimforge
