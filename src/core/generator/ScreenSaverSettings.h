#pragma once

#include <array>
#include <string>

#include "core/generator/PackageAnswers.h"

namespace glimforge {

// Writes the settings file that the screen saver reads at run time into the
// package's support folder.
void WriteScreenSaverSettings(const std::string& sPackageDirectory, const std::string& sName,
                              const ScreenEntries& screens, const std::array<bool, 4>& closingOptions,
                              const std::string& sDecimalSeparator);

}  // namespace glimforge
