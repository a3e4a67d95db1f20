#include "core/platform/ReadableFile.h"

#include <algorithm>
#include <cerrno>
#include <filesystem>
#include <system_error>

#include "core/platform/Failure.h"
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
    std::error_code error;
    [[maybe_unused]] const std::uintmax_t iSize =
        std::filesystem::file_size(ToNativePath(sPath), error);
    if (error) {
        throw Failure(error.message(), error.value());
    }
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

std::string ReadableFile::Read(std::uint64_t iOffset, std::size_t iCount) const {
    std::string bytes(iCount, '\0');
    std::size_t iDone = 0;
    while (iDone < iCount) {
        OVERLAPPED at{};
        const std::uint64_t iAt = iOffset + iDone;
        at.Offset = static_cast<DWORD>(iAt);
        at.OffsetHigh = static_cast<DWORD>(iAt >> 32);
        const DWORD iChunk = static_cast<DWORD>(std::min<std::size_t>(iCount - iDone, 1u << 30));
        DWORD iRead = 0;
        if (!ReadFile(m_handle, bytes.data() + iDone, iChunk, &iRead, &at)) {
            const DWORD iError = GetLastError();
            if (iError == ERROR_HANDLE_EOF) {
                break;
            }
            throw Failure(WindowsErrorText(iError), static_cast<int>(iError));
        }
        if (iRead == 0) {
            break;
        }
        iDone += iRead;
    }
    bytes.resize(iDone);
    return bytes;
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

std::string ReadableFile::Read(std::uint64_t iOffset, std::size_t iCount) const {
    std::string bytes(iCount, '\0');
    std::size_t iDone = 0;
    while (iDone < iCount) {
        const ssize_t iRead = pread(m_iDescriptor, bytes.data() + iDone, iCount - iDone,
                                    static_cast<off_t>(iOffset + iDone));
        if (iRead < 0 && errno == EINTR) {
            continue;
        }
        if (iRead < 0) {
            const int iError = errno;
            throw Failure(ErrnoText(iError), iError);
        }
        if (iRead == 0) {
            break;
        }
        iDone += static_cast<std::size_t>(iRead);
    }
    bytes.resize(iDone);
    return bytes;
}

#endif

}  // namespace glimforge
