#pragma once

#include <string>
#include <vector>

#include "core/generator/PackageLayout.h"
#include "core/profile/ProfileFile.h"

namespace glimforge {

// Adds the entries that name the screen saver, and the content files setup registers (by
// their names in the package), to the package's setup list; the template's other entries stay.
void WriteSetupList(const std::vector<std::string>& activeXControls, const PackageLayout& layout);

// One numbered entry per content file setup registers, in list order and without gaps, into
// the setup list held in memory for the step.
void WriteActiveXEntries(ProfileFile& setupList, const std::vector<std::string>& activeXControls);

}  // namespace glimforge
