/*
 * Passes each report on unchanged to the reporter it wraps, which must outlive it since only a
 * reference is held; a step failure and a setup kit copy failure each also add one to the count
 * that Failures answers.
 */
#pragma once

#include "core/generator/GenerationReporter.h"

namespace glimforge {

// Passes every report on to another reporter and counts the failures among them.
class FailureCount : public GenerationReporter {
public:
    explicit FailureCount(GenerationReporter& reporter) : m_reporter(reporter) {}

    void StepStarting(GenerationStep step) override { m_reporter.StepStarting(step); }
    void Progress(const CopyProgress& progress) override { m_reporter.Progress(progress); }
    void StepFailed(const std::string& sDescription) override {
        ++m_iFailures;
        m_reporter.StepFailed(sDescription);
    }
    void SetupKitCopyFailed(const std::string& sDescription, const std::string& sSource,
                            const std::string& sTarget) override {
        ++m_iFailures;
        m_reporter.SetupKitCopyFailed(sDescription, sSource, sTarget);
    }

    int Failures() const { return m_iFailures; }

private:
    GenerationReporter& m_reporter;
    // Starts at zero, and nothing in the class lowers or resets it.
    int m_iFailures = 0;
};

}  // namespace glimforge
