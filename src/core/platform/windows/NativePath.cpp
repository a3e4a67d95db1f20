/*
 * Windows path rules: backslash separators, full paths from GetFullPathNameW, and the drive root
 * of a path.
 */
#include "core/platform/NativePath.h"

#include <windows.h>

#include "core/platform/windows/WindowsError.h"

namespace glimforge {

const char kPathSeparator = '\\';

const char* const kFolderSeparators = "\\";

const char* const kCharactersLeavingAFolder = "\\/:";

bool MakeFullPath(std::string& sPath, std::string& sReason) {
    const std::wstring given = ToNativePath(sPath).wstring();
    // The first call answers the size including the terminating null, and the second answers the
    // length without it, so the resize drops the null.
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
    // "C:\sky\" becomes "C:\sky", but "C:\" keeps its backslash because it is a root.
    if (full.size() > 1 && full.back() == L'\\' && !bRoot) {
        full.pop_back();
    }
    sPath = FromNativePath(std::filesystem::path(full));
    return true;
}

std::string DriveRootOf(const std::string& sPath) {
    const auto colon = sPath.find(':');
    // "C:/sky" gives "C:\", and a path with no colon gives "".
    return colon == std::string::npos ? std::string() : sPath.substr(0, colon + 1) + "\\";
}

}  // namespace glimforge
