/*
 * Converts paths between UTF-8 text and the std::filesystem form, and builds path texts from a
 * folder and a name on top of those conversions.
 */
#include "core/platform/NativePath.h"

namespace glimforge {

std::filesystem::path ToNativePath(const std::string& sPath) {
    return std::filesystem::u8path(sPath);
}

std::string FromNativePath(const std::filesystem::path& path) {
    return path.u8string();
}

std::string WithTrailingSeparator(const std::string& sPath) {
    // An empty text gets the separator alone, so JoinPath with an empty folder puts the separator
    // before the name.
    if (!sPath.empty() && sPath.back() == kPathSeparator) {
        return sPath;
    }
    return sPath + kPathSeparator;
}

std::string JoinPath(const std::string& sFolder, const std::string& sName) {
    return WithTrailingSeparator(sFolder) + sName;
}

std::string PathFrom(const std::string& sFolder, const std::string& sPath) {
    const std::filesystem::path path = ToNativePath(sPath);
    if (path.is_absolute()) {
        return sPath;
    }
    // Only a joined relative path goes through make_preferred; an absolute one comes back exactly
    // as it was given.
    return FromNativePath((ToNativePath(sFolder) / path).make_preferred());
}

bool IsSingleName(const std::string& sName) {
    return !sName.empty() && sName != "." && sName != ".." &&
           sName.find_first_of(kCharactersLeavingAFolder) == std::string::npos;
}

}  // namespace glimforge
