#pragma once

#include <string>
#include <vector>

namespace glimforge {

// Why the startup entry cannot start the screen saver, as the message the author is
// shown; empty when it holds "://" (a URL) or equals, in any letter case, the file
// name of one of the content files.
std::string StartupEntryProblem(const std::string& sEntry, const std::vector<std::string>& contentFiles);

}  // namespace glimforge
