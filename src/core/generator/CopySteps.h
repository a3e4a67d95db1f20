#pragma once

#include <string>
#include <vector>

#include "core/generator/FailureReporter.h"

namespace glimforge {

// The three copy steps of the generation run. A failure passes to the caller,
// except in the setup kit copy, which reports its own.

// The screen saver host, copied as the screen saver's name followed by ".sc_".
void CopyScreenSaverHost(const std::string& sApplicationFolder, const std::string& sName,
                         const std::string& sPackageDirectory);

// The nine files of the setup kit, in their fixed order; the first failing copy ends the step.
void CopySetupKitFiles(const std::string& sApplicationFolder, const std::string& sPackageDirectory,
                       FailureReporter& reporter);

// The support folder, and every content file into it under its own file name.
void CopyContentFiles(const std::vector<std::string>& contentFiles, const std::string& sPackageDirectory);

}  // namespace glimforge
