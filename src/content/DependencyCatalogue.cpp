#include "content/DependencyCatalogue.h"

namespace glimforge {

// Interim: the dependency catalogue comes with its own change.
void CopyDependencies(const std::string&, const std::string&, const std::vector<std::string>&) {}

}  // namespace glimforge
