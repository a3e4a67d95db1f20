/*
 * Hidden here means the file name begins with a dot.
 */
#include "core/platform/HiddenFile.h"

namespace glimforge {

bool IsHiddenFile(const std::filesystem::path& path) {
    return path.filename().native().front() == '.';
}

}  // namespace glimforge
