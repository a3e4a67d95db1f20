/*
 * Counts a path as hidden when it has the hidden or system attribute, or when its attributes
 * cannot be read.
 */
#include "core/platform/HiddenFile.h"

#include <windows.h>

namespace glimforge {

bool IsHiddenFile(const std::filesystem::path& path) {
    const DWORD attributes = GetFileAttributesW(path.c_str());
    return attributes == INVALID_FILE_ATTRIBUTES ||
           (attributes & (FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_SYSTEM)) != 0;
}

}  // namespace glimforge
