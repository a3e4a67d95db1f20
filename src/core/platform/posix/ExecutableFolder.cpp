/*
 * Reads the Linux link to the running program and answers the folder that holds it.
 */
#include "core/platform/ExecutableFolder.h"

#include <filesystem>

#include "core/platform/NativePath.h"

namespace glimforge {

std::string ExecutableFolder() {
    return FromNativePath(std::filesystem::read_symlink("/proc/self/exe").parent_path());
}

}  // namespace glimforge
