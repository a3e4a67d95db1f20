#include "core/platform/FolderLock.h"

#include <utility>

#include "core/platform/NativePath.h"
#include "core/platform/SystemError.h"

#ifdef _WIN32
#include <windows.h>

#include <cwchar>
#else
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>
#include <cerrno>
#endif

namespace glimforge {

FolderLock::~FolderLock() {
    Release();
}

#ifdef _WIN32

FolderLock::FolderLock(FolderLock&& other) noexcept
    : m_handle(std::exchange(other.m_handle, nullptr)) {}

FolderLock& FolderLock::operator=(FolderLock&& other) noexcept {
    if (this != &other) {
        Release();
        m_handle = std::exchange(other.m_handle, nullptr);
    }
    return *this;
}

namespace {

// A name for the folder that every path to it shares (a drive letter, a network path, a
// link): its volume and its file number.
bool FolderIdentity(const std::string& sFolder, std::wstring& identity, DWORD& error) {
    const HANDLE folder = CreateFileW(ToNativePath(sFolder).c_str(), FILE_READ_ATTRIBUTES,
                                      FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                                      nullptr, OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr);
    BY_HANDLE_FILE_INFORMATION information{};
    const bool bKnown =
        folder != INVALID_HANDLE_VALUE && GetFileInformationByHandle(folder, &information);
    error = bKnown ? 0 : GetLastError();
    if (folder != INVALID_HANDLE_VALUE) {
        CloseHandle(folder);
    }
    if (!bKnown) {
        return false;
    }
    wchar_t name[80];
    swprintf(name, 80, L"Global\\Glimforge-folder-%08lx-%08lx%08lx",
             information.dwVolumeSerialNumber, information.nFileIndexHigh,
             information.nFileIndexLow);
    identity = name;
    return true;
}

}  // namespace

FolderLock::Outcome FolderLock::Take(const std::string& sFolder, std::string& sReason) {
    Release();
    std::wstring identity;
    DWORD error = 0;
    if (!FolderIdentity(sFolder, identity, error)) {
        sReason = WindowsErrorText(error);
        return Outcome::Failed;
    }
    // A semaphore of one, named after the folder. A handle to it lives in the system, not
    // in the folder, and goes with its process; a second take, in this thread too, finds
    // the count spent. Another user's object may be closed to us: that, too, is a holder.
    const HANDLE semaphore = CreateSemaphoreW(nullptr, 1, 1, identity.c_str());
    if (!semaphore) {
        error = GetLastError();
        if (error == ERROR_ACCESS_DENIED) {
            return Outcome::HeldElsewhere;
        }
        sReason = WindowsErrorText(error);
        return Outcome::Failed;
    }
    if (WaitForSingleObject(semaphore, 0) != WAIT_OBJECT_0) {
        CloseHandle(semaphore);
        return Outcome::HeldElsewhere;
    }
    m_handle = semaphore;
    return Outcome::Taken;
}

void FolderLock::Release() {
    if (m_handle) {
        ReleaseSemaphore(static_cast<HANDLE>(m_handle), 1, nullptr);
        CloseHandle(static_cast<HANDLE>(m_handle));
        m_handle = nullptr;
    }
}

#else

FolderLock::FolderLock(FolderLock&& other) noexcept
    : m_iDescriptor(std::exchange(other.m_iDescriptor, -1)) {}

FolderLock& FolderLock::operator=(FolderLock&& other) noexcept {
    if (this != &other) {
        Release();
        m_iDescriptor = std::exchange(other.m_iDescriptor, -1);
    }
    return *this;
}

FolderLock::Outcome FolderLock::Take(const std::string& sFolder, std::string& sReason) {
    Release();
    const int iDescriptor = open(ToNativePath(sFolder).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (iDescriptor < 0) {
        sReason = ErrnoText(errno);
        return Outcome::Failed;
    }
    // Each open is a lock of its own, so a second hold is refused in this process too.
    if (flock(iDescriptor, LOCK_EX | LOCK_NB) != 0) {
        const int iError = errno;
        close(iDescriptor);
        if (iError == EWOULDBLOCK) {
            return Outcome::HeldElsewhere;
        }
        sReason = ErrnoText(iError);
        return Outcome::Failed;
    }
    m_iDescriptor = iDescriptor;
    return Outcome::Taken;
}

void FolderLock::Release() {
    if (m_iDescriptor >= 0) {
        close(m_iDescriptor);  // closing the last descriptor lets the lock go
        m_iDescriptor = -1;
    }
}

#endif

}  // namespace glimforge
