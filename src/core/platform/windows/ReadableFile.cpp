/*
 * Reads a disk file at explicit offsets. The constructor opens the file, keeps its handle and
 * size, and turns away anything that is not a disk file. ReadSome passes each offset in an
 * OVERLAPPED, so no seek is needed first, and the destructor closes the handle.
 */
#include "core/platform/ReadableFile.h"

#include <windows.h>

#include <algorithm>

#include "core/platform/Failure.h"
#include "core/platform/NativePath.h"
#include "core/platform/windows/WindowsError.h"

namespace glimforge {

namespace {

HANDLE FileHandle(std::intptr_t iFile) {
    return reinterpret_cast<HANDLE>(iFile);
}

}  // namespace

ReadableFile::ReadableFile(const std::string& sPath) {
    // Shared all ways, so that a file an editor holds open can still be read.
    const HANDLE file = CreateFileW(ToNativePath(sPath).c_str(), GENERIC_READ,
                                    FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                                    nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE) {
        const DWORD iError = GetLastError();
        RefuseToOpen(sPath, WindowsErrorText(iError), static_cast<int>(iError));
    }
    LARGE_INTEGER size{};
    // Pipes, consoles and devices are refused, and so is a file whose size cannot be read, both
    // under ERROR_INVALID_FUNCTION.
    if (GetFileType(file) != FILE_TYPE_DISK || !GetFileSizeEx(file, &size)) {
        CloseHandle(file);
        RefuseToOpen(sPath, WindowsErrorText(ERROR_INVALID_FUNCTION), ERROR_INVALID_FUNCTION);
    }
    m_iFile = reinterpret_cast<std::intptr_t>(file);
    m_iSize = static_cast<std::uint64_t>(size.QuadPart);
}

ReadableFile::~ReadableFile() {
    CloseHandle(FileHandle(m_iFile));
}

std::size_t ReadableFile::ReadSome(std::uint64_t iOffset, char* data, std::size_t iCount) const {
    OVERLAPPED at{};
    // The 64-bit offset is split into two halves: 0x100000010 becomes Offset 0x10 and OffsetHigh
    // 1.
    at.Offset = static_cast<DWORD>(iOffset);
    at.OffsetHigh = static_cast<DWORD>(iOffset >> 32);
    DWORD iRead = 0;
    if (!ReadFile(FileHandle(m_iFile), data,
                  static_cast<DWORD>(std::min<std::size_t>(iCount, 1u << 30)), &iRead, &at)) {
        const DWORD iError = GetLastError();
        // Reading at or past the end answers 0 bytes instead of a failure.
        if (iError == ERROR_HANDLE_EOF) {
            return 0;
        }
        throw Failure(WindowsErrorText(iError), static_cast<int>(iError));
    }
    return iRead;
}

}  // namespace glimforge
