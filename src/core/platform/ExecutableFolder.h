#pragma once

#include <string>

namespace glimforge {

// The folder of the running program's executable: the application folder.
std::string ExecutableFolder();

}  // namespace glimforge
