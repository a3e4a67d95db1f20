#include "core/platform/ExecutableFolder.h"

#include <filesystem>

#include "core/platform/NativePath.h"

#ifdef _WIN32
#include <windows.h>
#endif

namespace glimforge {

namespace fs = std::filesystem;

namespace {

fs::path ExecutablePath() {
#ifdef _WIN32
    std::wstring path(MAX_PATH, L'\0');
    DWORD length = 0;
    // A longer path is cut to the buffer's size: grow it until the whole path fits.
    while ((length = GetModuleFileNameW(nullptr, path.data(), static_cast<DWORD>(path.size()))) ==
           path.size()) {
        path.resize(path.size() * 2);
    }
    path.resize(length);
    return fs::path(path);
#else
    return fs::read_symlink("/proc/self/exe");
#endif
}

}  // namespace

std::string ExecutableFolder() {
    return FromNativePath(ExecutablePath().parent_path());
}

}  // namespace glimforge
