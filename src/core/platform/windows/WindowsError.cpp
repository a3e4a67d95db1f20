/*
 * Turns a Windows error number into text: FormatMessageW allocates the system's wording, which is
 * copied, freed, converted from UTF-16 and then passed through AsReason.
 */
#include "core/platform/windows/WindowsError.h"

#include <windows.h>

#include <filesystem>

#include "core/platform/NativePath.h"
#include "core/platform/SystemError.h"

namespace glimforge {

std::string WindowsErrorText(unsigned long iNumber) {
    wchar_t* buffer = nullptr;
    const DWORD length = FormatMessageW(
        FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS,
        nullptr, iNumber, 0, reinterpret_cast<wchar_t*>(&buffer), 0, nullptr);
    const std::wstring message(buffer, length);
    LocalFree(buffer);
    return AsReason(FromNativePath(std::filesystem::path(message)));
}

}  // namespace glimforge
