/*
 * Fills a new folder with copies, writing them first into a second folder made under a temporary
 * name beside it and then renaming that folder into place. The constructor makes both folders and
 * sets aside one slot per expected copy. Copy writes copy i straight into the temporary folder and
 * records its name in slot i. Finish keeps the leading run of copies, removes the rest and moves
 * the folder.
 */
#include "core/platform/FolderOfCopies.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <vector>

#include "core/platform/CopyFailure.h"
#include "core/platform/Failure.h"
#include "core/platform/FileSystem.h"
#include "core/platform/NativePath.h"
#include "core/platform/Sha256.h"
#include "core/platform/SystemError.h"
#include "core/platform/TemporaryName.h"
#include "core/platform/Text.h"
#include "core/platform/posix/NewFile.h"

namespace glimforge {

struct FolderOfCopies::Copies {
    std::string sFolder;
    std::string sWrittenIn;          // the folder of the temporary name
    std::vector<std::string> names;  // of each copy made, empty for the others
};

FolderOfCopies::FolderOfCopies(const std::string& sFolder, std::size_t iCopies)
    : m_copies(std::make_unique<Copies>()) {
    MakeDirectory(sFolder);
    int iError = 0;
    const std::filesystem::path writtenIn = MakeUnderTemporaryName(
        ToNativePath(sFolder).parent_path(), [&](const std::filesystem::path& tried) {
            // The lambda keeps mkdir's error and answers false only for EEXIST, a name already
            // taken.
            iError = mkdir(tried.c_str(), 0777) == 0 ? 0 : errno;
            return iError != EEXIST;
        });
    if (iError != 0) {
        throw Failure(ErrnoText(iError) + ": cannot make a folder beside " + Quoted(sFolder),
                      iError);
    }
    m_copies->sFolder = sFolder;
    m_copies->sWrittenIn = FromNativePath(writtenIn);
    m_copies->names.resize(iCopies);
}

FolderOfCopies::~FolderOfCopies() = default;

FileMeasure FolderOfCopies::Copy(std::size_t i, const std::string& sSource,
                                 const std::string& sName, const CopyListener& copied) {
    const SourceFile source(sSource);
    std::uintmax_t iCopied = 0;
    Sha256 hash;
    // The folder is the run's own and no one else writes in it: the copy takes its real name.
    const int iError = CopyIntoNewFile(
        source, ToNativePath(JoinPath(m_copies->sWrittenIn, sName)), copied, iCopied, &hash);
    if (iError != 0) {
        throw CopyFailure(ErrnoText(iError), iError, sSource, JoinPath(m_copies->sFolder, sName));
    }
    // Recorded only after the file is whole, since a failed copy leaves no file behind.
    m_copies->names[i] = sName;
    return {iCopied, hash.HexDigest()};
}

std::size_t FolderOfCopies::Finish() {
    std::vector<std::string>& names = m_copies->names;
    std::size_t iKept = 0;
    // Only the unbroken run from index 0 is kept. With four slots and copies 0, 1 and 3 made,
    // iKept is 2, copy 3 is unlinked and 2 is returned.
    while (iKept < names.size() && !names[iKept].empty()) {
        ++iKept;
    }
    for (std::size_t i = iKept; i < names.size(); ++i) {
        if (!names[i].empty()) {
            unlink(ToNativePath(JoinPath(m_copies->sWrittenIn, names[i])).c_str());
        }
    }
    // The folder made at the start is still empty: the one of the copies takes its place.
    if (rename(ToNativePath(m_copies->sWrittenIn).c_str(), ToNativePath(m_copies->sFolder).c_str()) != 0) {
        // errno is saved at once, before the calls that build the message can overwrite it.
        const int iError = errno;
        throw Failure(ErrnoText(iError) + ": cannot put the copies in " + Quoted(m_copies->sFolder) +
                          "; they are in " + Quoted(m_copies->sWrittenIn),
                      iError);
    }
    return iKept;
}

}  // namespace glimforge
