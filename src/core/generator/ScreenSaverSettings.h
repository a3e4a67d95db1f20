#pragma once

#include <string>

#include "core/generator/PackageAnswers.h"
#include "core/generator/PackageLayout.h"

namespace glimforge {

// Writes the settings file that the screen saver reads at run time into the
// package's support folder: the screens of page 5 and the closing options of page 6.
void WriteScreenSaverSettings(const PackageAnswers& answers, const PackageLayout& layout,
                              const std::string& sDecimalSeparator);

}  // namespace glimforge
