#pragma once

#include <string>
#include <vector>

#include "core/content/FileDetails.h"
#include "core/profile/ProfileFile.h"

namespace glimforge {

// Adds the entries that name the screen saver, and the content files marked for
// registration, to the package's setup list; the template's other entries stay.
void WriteSetupList(const std::string& sName, const std::string& sPackageDirectory,
                    const std::vector<std::string>& contentFiles, FileDetails& fileDetails);

// One numbered entry per listed content file marked for registration, in list
// order and without gaps, into the setup list held in memory for the step.
void WriteActiveXEntries(ProfileFile& setupList, const std::vector<std::string>& contentFiles,
                         FileDetails& fileDetails);

}  // namespace glimforge
