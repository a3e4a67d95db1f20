#pragma once

#include <string>

#include "core/model/PackageAnswers.h"
#include "core/generator/PackageLayout.h"

namespace glimforge {

// Writes the settings file that the screen saver reads at run time into the
// package's support folder: the screens of page 5 and the closing options of page 6.
// Every value is worked out first, so a size that cannot be written is a Failure before
// anything is; sizes use the locale's decimal separator, or a full stop where the
// file's code page cannot hold it. A content file of the settings file's name in other
// letters takes the entries, as it would on Windows.
void WriteScreenSaverSettings(const PackageAnswers& answers, const PackageLayout& layout,
                              const std::string& sDecimalSeparator);

}  // namespace glimforge
