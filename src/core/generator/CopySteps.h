#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "core/generator/GenerationReporter.h"
#include "core/generator/PackageLayout.h"
#include "core/generator/PackagePlan.h"
#include "core/platform/FileMeasure.h"

namespace glimforge {

// The three copy steps of the generation run. A failure passes to the caller,
// except in the setup kit copy, which reports its own.

// The screen saver host, copied under the screen saver's name.
void CopyScreenSaverHost(const PlannedCopy& host);

// The nine files of the setup kit, in their fixed order; the first failing copy ends the step.
void CopySetupKitFiles(const std::vector<PlannedCopy>& setupKit, GenerationReporter& reporter);

// The support folder, and every content file into it under its own file name; the
// reporter hears the files as each is copied whole and, when contentBytes gives the
// files' total, the bytes as they are copied. Answers each copy's size and SHA-256, in list
// order, for the package's manifest. A failure leaves the files before it.
std::vector<FileMeasure> CopyContentFiles(const std::vector<PlannedCopy>& contentFiles,
                                          const PackageLayout& layout,
                                          std::optional<std::uintmax_t> contentBytes,
                                          GenerationReporter& reporter);

}  // namespace glimforge
