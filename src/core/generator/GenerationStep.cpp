/*
 * Builds the texts the author sees for a step: a fixed title for each step, prefixed by its place
 * among the six, and for a failure the system's description on the next line.
 */
#include "core/generator/GenerationStep.h"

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
    // Reached only by a value outside the enumerators; the heading then ends after its colon.
    return "";
}

}  // namespace

std::string StepHeading(GenerationStep step) {
    // The enum counts from zero, so Dependencies, value 5, gives "Step 6 of 6: Copying the
    // dependencies".
    return "Step " + std::to_string(static_cast<int>(step) + 1) + " of " +
           std::to_string(kGenerationStepCount) + ": " + StepTitle(step);
}

std::string StepFailureText(GenerationStep step, const std::string& sDescription) {
    return StepHeading(step) + " failed.\r\n" + sDescription;
}

}  // namespace glimforge
