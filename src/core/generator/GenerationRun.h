#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "core/generator/FailureReporter.h"
#include "core/generator/PackageAnswers.h"

namespace glimforge {

// What the run needs besides the author's answers.
struct GenerationContext {
    std::string applicationFolder;  // read only: the setup kit and the dependency catalogue
    std::string decimalSeparator;   // the user's locale's, for fractions in the settings file
    FailureReporter& reporter;
    // The content files' bytes as the pre-flight check found them, for the content copy's
    // progress; without them it counts files alone, as it reads no sizes itself.
    std::optional<std::uintmax_t> contentBytes = std::nullopt;
};

// Writes the package in six fixed steps. A failing step is reported and the run
// goes on with the next one, so the call always returns.
void CreateSetupFiles(const PackageAnswers& answers, const GenerationContext& context);

}  // namespace glimforge
