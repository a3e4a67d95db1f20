/*
 * Makes a file under a temporary name and later either renames it onto its target or removes it.
 * Holding writes the given bytes into a folder. CopyOf copies a source into the target's own
 * folder, so the rename in PutInPlace stays within one file system and replaces the target in one
 * step.
 */
#include "core/platform/TemporaryFile.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include "core/platform/CopyFailure.h"
#include "core/platform/Failure.h"
#include "core/platform/NativePath.h"
#include "core/platform/SystemError.h"
#include "core/platform/TemporaryName.h"
#include "core/platform/posix/NewFile.h"

namespace glimforge {

TemporaryFile TemporaryFile::Holding(const std::string& sFolder, const std::string& bytes) {
    int iError = 0;
    std::filesystem::path path =
        MakeUnderTemporaryName(ToNativePath(sFolder), [&](const std::filesystem::path& tried) {
            iError = WriteNewFile(tried, bytes);
            return iError != EEXIST;
        });
    if (iError != 0) {
        throw Failure(ErrnoText(iError), iError);
    }
    return TemporaryFile(std::move(path), bytes.size());
}

TemporaryFile TemporaryFile::CopyOf(const std::string& sSource, const std::string& sTarget,
                                    const CopyListener& copied) {
    const SourceFile source(sSource);
    int iError = 0;
    std::uintmax_t iCopied = 0;
    std::filesystem::path path = MakeUnderTemporaryName(
        ToNativePath(sTarget).parent_path(), [&](const std::filesystem::path& tried) {
            // An EEXIST answer comes from the exclusive open before any byte is copied, so iCopied
            // counts only the attempt that made the file.
            iError = CopyIntoNewFile(source, tried, copied, iCopied);
            return iError != EEXIST;
        });
    if (iError != 0) {
        throw CopyFailure(ErrnoText(iError), iError, sSource, sTarget);
    }
    return TemporaryFile(std::move(path), iCopied);
}

void TemporaryFile::PutInPlace(const std::string& sTarget) {
    const std::filesystem::path target = ToNativePath(sTarget);
    struct stat status {};
    if (lstat(target.c_str(), &status) == 0 && S_ISLNK(status.st_mode)) {
        throw Failure(kLinkRefusal);
    }
    if (rename(m_path.c_str(), target.c_str()) != 0) {
        const int iError = errno;
        throw Failure(ErrnoText(iError), iError);
    }
    // Cleared so that Remove leaves alone the file now at the target.
    m_path.clear();
}

void TemporaryFile::Remove() {
    if (!m_path.empty()) {
        unlink(m_path.c_str());
        m_path.clear();
    }
}

}  // namespace glimforge
