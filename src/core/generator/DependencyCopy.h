#pragma once

#include <string>
#include <vector>

#include "core/generator/PackageLayout.h"

namespace glimforge {

// Copies the file of every ticked dependency into the package's dependencies
// folder and lists their records in the package catalogue, in the order given.
// The catalogue is read once, and the first record of each name counts; a name no
// record has any longer is passed over. The first failure ends the step: the folder
// already there, a missing or misnamed file, a record the package catalogue cannot
// carry (found before its file is copied), a name beyond a line that is not a record.
void CopyDependencies(const std::vector<std::string>& tickedNames, const PackageLayout& layout);

}  // namespace glimforge
