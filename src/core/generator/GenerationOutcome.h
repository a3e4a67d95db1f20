#pragma once

#include <array>
#include <cstddef>
#include <string>

#include "core/generator/GenerationStep.h"

namespace glimforge {

// How each step of a generation run went.
enum class StepResult {
    NotRun,
    Done,
    NothingToDo,  // done without writing anything: no dependency was ticked
    Failed,
};

struct GenerationOutcome {
    std::array<StepResult, kGenerationStepCount> steps{};  // NotRun until the step has run

    std::size_t Count(StepResult result) const;
    bool Complete() const;
};

// What the author is told of a package that is not complete, in the window and on the
// console alike: which steps failed, and that no part was built when no step that had
// something to write was done. Empty for a complete package.
std::string IncompletePackageText(const GenerationOutcome& outcome);

}  // namespace glimforge
