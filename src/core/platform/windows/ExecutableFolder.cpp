#include "core/platform/ExecutableFolder.h"

#include <windows.h>

#include <filesystem>

#include "core/platform/NativePath.h"

namespace glimforge {

std::string ExecutableFolder() {
    std::wstring path(MAX_PATH, L'\0');
    DWORD length = 0;
    // A longer path is cut to the buffer's size: grow it until the whole path fits.
    while ((length = GetModuleFileNameW(nullptr, path.data(), static_cast<DWORD>(path.size()))) ==
           path.size()) {
        path.resize(path.size() * 2);
    }
    path.resize(length);
    return FromNativePath(std::filesystem::path(path).parent_path());
}

}  // namespace glimforge
