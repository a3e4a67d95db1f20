/*
 * Opens a regular file for reading at any offset and keeps the size it had when opened. The
 * constructor refuses missing files and anything that is not a regular file. ReadSome reads
 * through pread, which shares no file position, so reads need not follow one another.
 */
#include "core/platform/ReadableFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include "core/platform/Failure.h"
#include "core/platform/NativePath.h"
#include "core/platform/SystemError.h"

namespace glimforge {

ReadableFile::ReadableFile(const std::string& sPath) {
    // O_NONBLOCK: a named pipe is told, not waited on.
    const int iDescriptor =
        open(ToNativePath(sPath).c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (iDescriptor < 0) {
        const int iError = errno;
        RefuseToOpen(sPath, ErrnoText(iError), iError);
    }
    struct stat status {};
    if (fstat(iDescriptor, &status) != 0 || !S_ISREG(status.st_mode)) {
        close(iDescriptor);
        RefuseToOpen(sPath, ErrnoText(EINVAL), EINVAL);
    }
    m_iFile = iDescriptor;
    m_iSize = static_cast<std::uint64_t>(status.st_size);
}

ReadableFile::~ReadableFile() {
    close(static_cast<int>(m_iFile));
}

std::size_t ReadableFile::ReadSome(std::uint64_t iOffset, char* data, std::size_t iCount) const {
    for (;;) {
        const ssize_t iRead =
            pread(static_cast<int>(m_iFile), data, iCount, static_cast<off_t>(iOffset));
        // Fewer bytes than asked, or 0 at the end of the file, are returned as they are; only an
        // interrupted read is tried again.
        if (iRead >= 0) {
            return static_cast<std::size_t>(iRead);
        }
        if (errno != EINTR) {
            const int iError = errno;
            throw Failure(ErrnoText(iError), iError);
        }
    }
}

}  // namespace glimforge
