#pragma once

#include <string>
#include <vector>

namespace glimforge {

// The full paths that the Windows open-file dialog chose, in order. A choice of
// several files comes as the folder and the names, separated by NUL characters,
// and is joined with backslashes as that dialog's paths are; one file comes as its
// full path, whatever form it takes. Empty names (a trailing NUL) add nothing.
std::vector<std::string> PathsFromDialogResult(const std::string& sResult);

}  // namespace glimforge
