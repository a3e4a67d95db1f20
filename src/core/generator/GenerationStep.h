#pragma once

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

}  // namespace glimforge
