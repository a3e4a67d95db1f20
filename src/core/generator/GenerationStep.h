#pragma once

#include <string>

namespace glimforge {

// The six steps of the generation run, in the order they run.
enum class GenerationStep {
    HostCopy,
    SetupKitCopy,
    SetupList,
    ContentCopy,
    Settings,
    Dependencies
};

constexpr int kGenerationStepCount = 6;

// What the author is told as the step begins, in the window and on the console alike:
// "Step 4 of 6: Copying the content files".
std::string StepHeading(GenerationStep step);

// What the author is told when the step has failed, the system's description after the
// step: "Step 4 of 6: Copying the content files failed.", CR LF, the description.
std::string StepFailureText(GenerationStep step, const std::string& sDescription);

}  // namespace glimforge
