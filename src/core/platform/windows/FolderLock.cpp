#include "core/platform/FolderLock.h"

#include <windows.h>

#include <cwchar>

#include "core/platform/NativePath.h"
#include "core/platform/windows/WindowsError.h"

namespace glimforge {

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

HANDLE Semaphore(std::intptr_t iHold) {
    return reinterpret_cast<HANDLE>(iHold);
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
    m_iHold = reinterpret_cast<std::intptr_t>(semaphore);
    return Outcome::Taken;
}

void FolderLock::Release() {
    if (m_iHold != kNotHeld) {
        ReleaseSemaphore(Semaphore(m_iHold), 1, nullptr);
        CloseHandle(Semaphore(m_iHold));
        m_iHold = kNotHeld;
    }
}

}  // namespace glimforge
