/*
 * Cuts a path down to its file name; a path that ends in a separator gives an empty name.
 */
#include "core/content/FileNameOnly.h"

#include "core/platform/NativePath.h"

namespace glimforge {

std::string FileNameOnly(const std::string& sFilePathName) {
    const auto last = sFilePathName.find_last_of(kFolderSeparators);
    return last == std::string::npos ? sFilePathName : sFilePathName.substr(last + 1);
}

}  // namespace glimforge
