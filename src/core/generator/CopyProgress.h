#pragma once

#include <cstddef>
#include <cstdint>

#include "core/generator/GenerationStep.h"

namespace glimforge {

// How far a copy step has come: the files and bytes copied so far of the step's totals.
// The byte total is known before the copy or not at all: without it, only the files count.
struct CopyProgress {
    GenerationStep step = GenerationStep::ContentCopy;
    size_t filesDone = 0;
    size_t filesTotal = 0;
    bool bytesCounted = false;  // bytesDone and bytesTotal hold; false: both are 0, not known
    std::uintmax_t bytesDone = 0;
    std::uintmax_t bytesTotal = 0;
};

}  // namespace glimforge
