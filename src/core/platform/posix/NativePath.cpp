#include "core/platform/NativePath.h"

#include <system_error>

namespace glimforge {

const char kPathSeparator = '/';

// Paths here come from this system's dialogs with '/', while names and paths written
// the Windows way still split at the backslash.
const char* const kFolderSeparators = "\\/";

const char* const kCharactersLeavingAFolder = "\\/";

bool MakeFullPath(std::string& sPath, std::string& sReason) {
    std::error_code error;
    // An absolute path needs no current folder: only a relative one is taken from it.
    std::filesystem::path full =
        std::filesystem::absolute(ToNativePath(sPath), error).lexically_normal();
    if (error) {
        sReason = error.message();
        return false;
    }
    if (full.filename().empty() && full.has_relative_path()) {
        full = full.parent_path();
    }
    sPath = FromNativePath(full);
    return true;
}

std::string DriveRootOf(const std::string&) {
    return {};
}

}  // namespace glimforge
