#pragma once

#include <vector>

#include "core/generator/PackageAnswers.h"
#include "core/generator/PackageLayout.h"
#include "core/profile/ProfileFile.h"

namespace glimforge {

// Adds the entries that name the screen saver, and the content files marked for
// registration, to the package's setup list; the template's other entries stay.
void WriteSetupList(const std::vector<ContentFile>& contentFiles, const PackageLayout& layout);

// One numbered entry per listed content file marked for registration, in list
// order and without gaps, into the setup list held in memory for the step.
void WriteActiveXEntries(ProfileFile& setupList, const std::vector<ContentFile>& contentFiles);

}  // namespace glimforge
