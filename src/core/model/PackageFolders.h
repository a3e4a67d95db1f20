#pragma once

#include <string>

namespace glimforge {

// The support folder of a package, which holds the content and the settings file; the run
// makes it, and the destination check refuses an entry that is in its way.
inline const std::string kSupportFolderName = "support";

}  // namespace glimforge
