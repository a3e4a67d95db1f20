#include "core/platform/ReadableFile.h"

#include <algorithm>
#include <cerrno>

#include "core/platform/Failure.h"
#include "core/platform/FileSystem.h"
#include "core/platform/NativePath.h"
#include "core/platform/SystemError.h"

#ifdef _WIN32
#include <windows.h>
#else
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace glimforge {

namespace {

// Why the path is no file that can be read, in the words the size look-up gives (a missing
// file, a folder, a pipe); the open's own error where the size could be read.
[[noreturn]] void RefuseToOpen(const std::string& sPath, const std::string& sOpenError,
                               int iOpenError) {
    RequireFileSize(sPath);
    throw Failure(sOpenError, iOpenError);
}

}  // namespace

#ifdef _WIN32

ReadableFile::ReadableFile(const std::string& sPath) {
    // Shared all ways, so that a file an editor holds open can still be read.
    m_handle = CreateFileW(ToNativePath(sPath).c_str(), GENERIC_READ,
                           FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                           OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (m_handle == INVALID_HANDLE_VALUE) {
        const DWORD iError = GetLastError();
        RefuseToOpen(sPath, WindowsErrorText(iError), static_cast<int>(iError));
    }
    LARGE_INTEGER size{};
    if (GetFileType(m_handle) != FILE_TYPE_DISK || !GetFileSizeEx(m_handle, &size)) {
        CloseHandle(m_handle);
        RefuseToOpen(sPath, WindowsErrorText(ERROR_INVALID_FUNCTION), ERROR_INVALID_FUNCTION);
    }
    m_iSize = static_cast<std::uint64_t>(size.QuadPart);
}

ReadableFile::~ReadableFile() {
    CloseHandle(m_handle);
}

std::size_t ReadableFile::ReadSome(std::uint64_t iOffset, char* data, std::size_t iCount) const {
    OVERLAPPED at{};
    at.Offset = static_cast<DWORD>(iOffset);
    at.OffsetHigh = static_cast<DWORD>(iOffset >> 32);
    DWORD iRead = 0;
    if (!ReadFile(m_handle, data, static_cast<DWORD>(std::min<std::size_t>(iCount, 1u << 30)),
                  &iRead, &at)) {
        const DWORD iError = GetLastError();
        if (iError == ERROR_HANDLE_EOF) {
            return 0;
        }
        throw Failure(WindowsErrorText(iError), static_cast<int>(iError));
    }
    return iRead;
}

#else

ReadableFile::ReadableFile(const std::string& sPath) {
    // O_NONBLOCK: a named pipe is told, not waited on.
    m_iDescriptor = open(ToNativePath(sPath).c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (m_iDescriptor < 0) {
        const int iError = errno;
        RefuseToOpen(sPath, ErrnoText(iError), iError);
    }
    struct stat status {};
    if (fstat(m_iDescriptor, &status) != 0 || !S_ISREG(status.st_mode)) {
        close(m_iDescriptor);
        RefuseToOpen(sPath, ErrnoText(EINVAL), EINVAL);
    }
    m_iSize = static_cast<std::uint64_t>(status.st_size);
}

ReadableFile::~ReadableFile() {
    close(m_iDescriptor);
}

std::size_t ReadableFile::ReadSome(std::uint64_t iOffset, char* data, std::size_t iCount) const {
    for (;;) {
        const ssize_t iRead = pread(m_iDescriptor, data, iCount, static_cast<off_t>(iOffset));
        if (iRead >= 0) {
            return static_cast<std::size_t>(iRead);
        }
        if (errno != EINTR) {
            const int iError = errno;
            throw Failure(ErrnoText(iError), iError);
        }
    }
}

#endif

std::string ReadableFile::Read(std::uint64_t iOffset, std::size_t iCount) const {
    std::string bytes(iCount, '\0');
    std::size_t iDone = 0;
    while (iDone < iCount) {
        const std::size_t iRead = ReadSome(iOffset + iDone, bytes.data() + iDone, iCount - iDone);
        if (iRead == 0) {
            break;  // the end of the file
        }
        iDone += iRead;
    }
    bytes.resize(iDone);
    return bytes;
}

}  // namespace glimforge
