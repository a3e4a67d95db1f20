#pragma once

#include <string>

#include "core/generator/CopyProgress.h"
#include "core/generator/GenerationStep.h"

namespace glimforge {

// Where the generation run tells the author of its steps, its progress and its failures;
// the window shows them in its progress window and in message boxes, --build on the
// console. Each failure call returns when the author has read the report.
class GenerationReporter {
public:
    virtual ~GenerationReporter() = default;

    // A step begins; its failures, if any, follow before the next step begins.
    virtual void StepStarting(GenerationStep step) = 0;

    // How far a copy step has come: once before its first file, then as bytes are copied
    // (in pieces for a large file) and as each file is whole. The calls come one at a time,
    // but from the copies' threads, and very often: a reporter keeps each call cheap and
    // shows no more often than a person can read.
    virtual void Progress(const CopyProgress&) {}

    // A step failed; the run goes on with the next step.
    virtual void StepFailed(const std::string& sDescription) = 0;

    // A copy of the setup kit failed; the kit copy ends and the run goes on.
    virtual void SetupKitCopyFailed(const std::string& sDescription, const std::string& sSource,
                                    const std::string& sTarget) = 0;
};

}  // namespace glimforge
