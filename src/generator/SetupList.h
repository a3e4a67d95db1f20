#pragma once

#include <string>
#include <vector>

#include "content/FileDetails.h"

namespace glimforge {

// Adds the entries that name the screen saver, and the content files marked for
// registration, to the package's setup list.
void WriteSetupList(const std::string& sName, const std::string& sPackageDirectory,
                    const std::vector<std::string>& contentFiles, FileDetails& fileDetails);

}  // namespace glimforge
