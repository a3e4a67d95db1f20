#pragma once

#include <string>

#include "core/generator/GenerationReporter.h"
#include "core/generator/PackagePlan.h"
#include "core/model/PackageAnswers.h"

namespace glimforge {

// What the run needs besides the author's answers.
struct GenerationContext {
    std::string decimalSeparator;  // the user's locale's, for fractions in the settings file
    GenerationReporter& reporter;
};

// Writes the package of the answers as their plan says, in six fixed steps; the content
// copy's progress counts against the plan's byte total. A failing step is reported and the
// run goes on with the next one, so the call always returns.
void CreateSetupFiles(const PackageAnswers& answers, const PackagePlan& plan,
                      const GenerationContext& context);

}  // namespace glimforge
