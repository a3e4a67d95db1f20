#include "core/platform/NativePath.h"

#include <system_error>

#ifdef _WIN32
#include <windows.h>

#include "core/platform/SystemError.h"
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

bool MakeFullPath(std::string& sPath, std::string& sReason) {
    const std::wstring given = ToNativePath(sPath).wstring();
    std::wstring full(GetFullPathNameW(given.c_str(), 0, nullptr, nullptr), L'\0');
    const DWORD iLength = full.empty()
                              ? 0
                              : GetFullPathNameW(given.c_str(), static_cast<DWORD>(full.size()),
                                                 full.data(), nullptr);
    if (iLength == 0) {
        sReason = WindowsErrorText(GetLastError());
        return false;
    }
    full.resize(iLength);
    const bool bRoot = full.size() >= 2 && full[full.size() - 2] == L':';  // "C:\", "\\?\C:\"
    if (full.size() > 1 && full.back() == L'\\' && !bRoot) {
        full.pop_back();
    }
    sPath = FromNativePath(std::filesystem::path(full));
    return true;
}

#else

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
