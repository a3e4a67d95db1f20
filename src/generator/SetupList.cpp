#include "generator/SetupList.h"

namespace glimforge {

// Interim: the setup list entries come with their own change.
void WriteSetupList(const std::string&, const std::string&, const std::vector<std::string>&, FileDetails&) {}

}  // namespace glimforge
