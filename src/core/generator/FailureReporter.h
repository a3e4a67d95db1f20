#pragma once

#include <string>

#include "core/generator/GenerationStep.h"

namespace glimforge {

// Where the generation run tells the author of failures; the window shows them
// in message boxes. Each call returns when the author has read the report.
class FailureReporter {
public:
    virtual ~FailureReporter() = default;

    // A step begins; its failures, if any, follow before the next step begins.
    virtual void StepStarting(GenerationStep step) = 0;

    // A step failed; the run goes on with the next step.
    virtual void StepFailed(const std::string& sDescription) = 0;

    // A copy of the setup kit failed; the kit copy ends and the run goes on.
    virtual void SetupKitCopyFailed(const std::string& sDescription, const std::string& sSource,
                                    const std::string& sTarget) = 0;
};

}  // namespace glimforge
