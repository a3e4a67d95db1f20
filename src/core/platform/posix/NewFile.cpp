#include "core/platform/posix/NewFile.h"

#include <fcntl.h>
#include <sys/sendfile.h>
#include <unistd.h>

#include <cerrno>

#include "core/platform/CopyFailure.h"
#include "core/platform/FileSystem.h"
#include "core/platform/NativePath.h"
#include "core/platform/Sha256.h"

namespace glimforge {

namespace {

// A copy reports at least this often within a large file, so that its progress moves.
constexpr size_t kCopyPiece = size_t{8} << 20;

// What the kernel's copy answers when it cannot copy between these two files at all.
constexpr int kKernelCannot = -1;

// Runs the kernel's copy to the end of the source. The size the source had when it was
// opened ends the copy too, which saves the step that would only find the end: a file still
// growing is copied as it was then. Answers 0, the error, or kKernelCannot when its first
// step finds that it cannot copy between these files.
int KernelCopy(int iSource, std::uintmax_t iSourceSize, int iTarget, const CopyListener& copied,
               std::uintmax_t& iCopied) {
    for (bool bStarted = false;;) {
        const ssize_t iPiece = sendfile(iTarget, iSource, nullptr, kCopyPiece);
        if (iPiece == 0) {
            return 0;
        }
        if (iPiece > 0) {
            bStarted = true;
            iCopied += static_cast<std::uintmax_t>(iPiece);
            copied(static_cast<std::uintmax_t>(iPiece));
            if (iSourceSize > 0 && iCopied >= iSourceSize) {
                return 0;
            }
        } else if (errno != EINTR) {
            const bool bCannot = errno == EINVAL || errno == ENOSYS || errno == EOPNOTSUPP;
            return !bStarted && bCannot ? kKernelCannot : errno;
        }
    }
}

int WriteAll(int iDescriptor, const char* data, size_t iSize) {
    while (iSize > 0) {
        const ssize_t iWritten = write(iDescriptor, data, iSize);
        if (iWritten < 0 && errno == EINTR) {
            continue;
        }
        if (iWritten < 0) {
            return errno;
        }
        data += iWritten;
        iSize -= static_cast<size_t>(iWritten);
    }
    return 0;
}

// Reads and writes to the end of the source, or to the size it had when it was opened, as
// the kernel's copy does; the bytes pass through the program, so that the hash, when there
// is one, hears them. A piece small enough to stay in the processor's cache between the
// three. Answers 0 or the error.
int ReadAndWrite(const SourceFile& source, int iTarget, const CopyListener& copied,
                 std::uintmax_t& iCopied, Sha256* hash) {
    char buffer[128 * 1024];
    for (;;) {
        const ssize_t iRead = read(source.Descriptor(), buffer, sizeof buffer);
        if (iRead < 0 && errno == EINTR) {
            continue;
        }
        if (iRead <= 0) {
            return iRead < 0 ? errno : 0;
        }
        if (hash != nullptr) {
            hash->Add(buffer, static_cast<size_t>(iRead));
        }
        if (const int iError = WriteAll(iTarget, buffer, static_cast<size_t>(iRead)); iError != 0) {
            return iError;
        }
        iCopied += static_cast<std::uintmax_t>(iRead);
        copied(static_cast<std::uintmax_t>(iRead));
        if (source.Size() > 0 && iCopied >= source.Size()) {
            return 0;
        }
    }
}

// The kernel's own copy, sendfile, so that the bytes need not pass through the program; a
// plain read and write where it cannot copy between the two files, or where they are to be
// hashed. Within a file system copy_file_range is no faster, and across two it cannot copy
// (bench_kernel_copies). Answers 0 or the error.
int CopyBytes(const SourceFile& source, int iTarget, const CopyListener& copied,
              std::uintmax_t& iCopied, Sha256* hash) {
    if (hash != nullptr) {
        return ReadAndWrite(source, iTarget, copied, iCopied, hash);
    }
    const int iError =
        KernelCopy(source.Descriptor(), source.Size(), iTarget, copied, iCopied);
    return iError == kKernelCannot ? ReadAndWrite(source, iTarget, copied, iCopied, nullptr)
                                   : iError;
}

// Makes the file, fills it and closes it; removes it again when filling fails.
template <typename Fill>
int MakeNewFile(const std::filesystem::path& path, mode_t mode, Fill fill) {
    // O_EXCL: a name that is there, a link included, is never opened.
    const int iDescriptor =
        open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, mode);
    if (iDescriptor < 0) {
        return errno;
    }
    int iError = 0;
    try {
        iError = fill(iDescriptor);
    } catch (...) {
        close(iDescriptor);  // a listener or the hash that failed leaves no part of a file
        unlink(path.c_str());
        throw;
    }
    // A late write failure can show only at the close.
    if (close(iDescriptor) != 0 && iError == 0) {
        iError = errno;
    }
    if (iError != 0) {
        unlink(path.c_str());
    }
    return iError;
}

}  // namespace

SourceFile::SourceFile(const std::string& sSource) {
    // O_NONBLOCK: a named pipe is told, not waited on.
    m_iDescriptor =
        open(ToNativePath(sSource).c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (m_iDescriptor < 0) {
        const int iError = errno;
        throw SourceRefusal(sSource, NotAFileReason(sSource, iError), iError);
    }
    if (fstat(m_iDescriptor, &m_status) != 0 || !S_ISREG(m_status.st_mode)) {
        close(m_iDescriptor);
        throw SourceRefusal(sSource, NotAFileReason(sSource, 0), EINVAL);
    }
}

SourceFile::~SourceFile() {
    close(m_iDescriptor);
}

int WriteNewFile(const std::filesystem::path& path, const std::string& bytes) {
    return MakeNewFile(path, 0666, [&](int iDescriptor) {
        return WriteAll(iDescriptor, bytes.data(), bytes.size());
    });
}

int CopyIntoNewFile(const SourceFile& source, const std::filesystem::path& path,
                    const CopyListener& copied, std::uintmax_t& iCopied, Sha256* hash) {
    static const CopyListener kUnheard = [](std::uintmax_t) {};
    return MakeNewFile(path, source.Permissions(), [&](int iDescriptor) {
        return CopyBytes(source, iDescriptor, copied ? copied : kUnheard, iCopied, hash);
    });
}

}  // namespace glimforge
