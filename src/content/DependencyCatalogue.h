#pragma once

#include <string>
#include <vector>

namespace glimforge {

// Copies the file of every ticked dependency into the package's dependencies
// folder and lists their records in the package catalogue.
void CopyDependencies(const std::string& sApplicationFolder, const std::string& sPackageDirectory,
                      const std::vector<std::string>& tickedNames);

}  // namespace glimforge
