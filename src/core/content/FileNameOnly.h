#pragma once

#include <string>

namespace glimforge {

// The file name part of a path: the text after its last separator, or the whole
// text when it holds none. No side effects; cannot fail.
std::string FileNameOnly(const std::string& sFilePathName);

}  // namespace glimforge
