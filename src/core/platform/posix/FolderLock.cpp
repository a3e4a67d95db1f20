#include "core/platform/FolderLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>

#include "core/platform/NativePath.h"
#include "core/platform/SystemError.h"

namespace glimforge {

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
    m_iHold = iDescriptor;
    return Outcome::Taken;
}

void FolderLock::Release() {
    if (m_iHold != kNotHeld) {
        close(static_cast<int>(m_iHold));  // closing the last descriptor lets the lock go
        m_iHold = kNotHeld;
    }
}

}  // namespace glimforge
