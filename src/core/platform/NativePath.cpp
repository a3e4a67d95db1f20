#include "core/platform/NativePath.h"

#ifdef _WIN32
#include <windows.h>
#endif

namespace glimforge {

std::filesystem::path ToNativePath(const std::string& sPath) {
    return std::filesystem::u8path(sPath);
}

std::string FromNativePath(const std::filesystem::path& path) {
    return path.u8string();
}

std::string WithTrailingSeparator(const std::string& sPath) {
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
    return FromNativePath((ToNativePath(sFolder) / path).make_preferred());
}

#ifdef _WIN32

// The system's own reading of the path: the C++ library's turns a network path into
// one on the current drive.
std::string FullPath(const std::string& sPath, std::error_code& error) {
    const std::wstring path = ToNativePath(sPath).wstring();
    std::wstring full(MAX_PATH, L'\0');
    DWORD length = 0;
    while ((length = GetFullPathNameW(path.c_str(), static_cast<DWORD>(full.size()), full.data(),
                                      nullptr)) > full.size()) {
        full.resize(length);
    }
    if (length == 0) {
        error.assign(static_cast<int>(GetLastError()), std::system_category());
        return {};
    }
    full.resize(length);
    error.clear();
    return FromNativePath(full);
}

#else

std::string FullPath(const std::string& sPath, std::error_code& error) {
    const std::filesystem::path full = std::filesystem::absolute(ToNativePath(sPath), error);
    return error ? std::string() : FromNativePath(full.lexically_normal());
}

#endif

bool IsSingleName(const std::string& sName) {
#ifdef _WIN32
    const char* forbidden = "\\/:";
#else
    const char* forbidden = "\\/";
#endif
    return !sName.empty() && sName != "." && sName != ".." &&
           sName.find_first_of(forbidden) == std::string::npos;
}

}  // namespace glimforge
