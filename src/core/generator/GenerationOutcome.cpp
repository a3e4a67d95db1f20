/*
 * Tallies a run's step results and turns an incomplete outcome into the author's text. The text
 * opens one of three ways, by whether any step failed and whether any was done, then lists each
 * failed step's heading.
 */
#include "core/generator/GenerationOutcome.h"

#include <algorithm>

namespace glimforge {

namespace {

std::string StepsText(std::size_t iSteps) {
    // One gives "1 step"; any other count, zero included, takes the plural, as "6 steps".
    return std::to_string(iSteps) + (iSteps == 1 ? " step" : " steps");
}

}  // namespace

std::size_t GenerationOutcome::Count(StepResult result) const {
    return static_cast<std::size_t>(std::count(steps.begin(), steps.end(), result));
}

bool GenerationOutcome::Complete() const {
    // NothingToDo counts as finished, so a run with no dependency ticked and every other step done
    // is complete.
    return Count(StepResult::Failed) == 0 && Count(StepResult::NotRun) == 0;
}

std::string IncompletePackageText(const GenerationOutcome& outcome) {
    if (outcome.Complete()) {
        return {};
    }
    const std::size_t iFailed = outcome.Count(StepResult::Failed);
    if (iFailed == 0) {
        return "No part of the package was built: its steps did not run.";
    }
    std::string sText = outcome.Count(StepResult::Done) == 0
                            ? "No part of the package was built: " +
                                  std::string(iFailed == 1 ? "its step" : "each of its steps") +
                                  " that had something to write failed:"
                            : "The package is incomplete: " + std::to_string(iFailed) + " of " +
                                  StepsText(outcome.steps.size()) + " failed:";
    for (std::size_t i = 0; i < outcome.steps.size(); ++i) {
        if (outcome.steps[i] == StepResult::Failed) {
            // The array index is the step's enum value, so a failure at index 3 lists the
            // ContentCopy heading.
            sText += "\r\n" + StepHeading(static_cast<GenerationStep>(i));
        }
    }
    return outcome.Count(StepResult::Done) == 0 ? sText : sText + "\r\nThe other steps were done.";
}

}  // namespace glimforge
