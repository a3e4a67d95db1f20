#pragma once

#include <cstdint>
#include <memory>
#include <string>

namespace glimforge {

// The two ways the program writes a file. Both write a temporary file beside the target,
// under a short name made for it that no file held (an exclusive create, so a file of the
// folder is never taken over, and the name is as short for a long target name as for a
// short one), and then rename it over the target: a file under its real name is always
// whole, also after a kill mid-way. The temporary file goes on every failure. Neither
// follows a symbolic link: a target that is a link is refused. The folders of a package
// are made by the run itself (MakeDirectory refuses a name that is there already), so
// none of them is a link.

// Copies the whole file to the target, creating it or replacing a file of that name; the
// kernel's own copy where it has one. Answers the bytes copied, so that a caller counting
// them needs no size of its own. A Failure that names the file and gives the system's
// reason ("No space left on device") when it cannot.
std::uintmax_t CopyFileReplacing(const std::string& sSource, const std::string& sTarget);

class FolderOfCopies;

// CopyFileReplacing in two halves, so that copies can be written side by side and still
// take their real names in a fixed order: the whole copy under its temporary name, then
// PutInPlace. Dropped before that, the temporary file goes. Both halves fail as
// CopyFileReplacing does.
class StagedCopy {
public:
    StagedCopy(const std::string& sSource, const std::string& sTarget);
    // A copy under the name in the folder of copies, put there when the folder is.
    StagedCopy(const std::string& sSource, const FolderOfCopies& folder, const std::string& sName);
    ~StagedCopy();
    StagedCopy(const StagedCopy&) = delete;
    StagedCopy& operator=(const StagedCopy&) = delete;

    std::uintmax_t BytesCopied() const;
    void PutInPlace();

private:
    struct Staged;
    std::unique_ptr<Staged> m_staged;
};

// A new folder filled with copies, each of them whole under its real name, also after a
// kill mid-way. On Linux the copies are made under their real names in a folder of a
// temporary name beside the new one ("~glf" and eight hexadecimal digits, made by an
// exclusive create), which takes the place of the new, still empty folder in one rename
// when Finish is called: one change to a folder for each copy, where a temporary name for
// each takes three. Windows cannot rename a folder while another program, a virus scanner
// say, holds a file in it open, so there each copy takes a temporary name in the new
// folder itself and is in place once PutInPlace returns.
class FolderOfCopies {
public:
    // Makes the folder, which must not be there; a Failure as MakeDirectory's, or one that
    // names the folder when the temporary one cannot be made.
    explicit FolderOfCopies(const std::string& sFolder);

    // Puts the copies that were put in place into the folder, once every copy was put in
    // place or dropped. A Failure that names both folders when it cannot.
    void Finish();

private:
    friend class StagedCopy;
    std::string m_sFolder;
    std::string m_sWrittenIn;  // Linux: the folder of the temporary name
};

// Creates or replaces the file with the bytes. Answers the problem; empty when it worked.
std::string ReplaceWholeFile(const std::string& sPath, const std::string& bytes);

// Whether the program can write into the folder: makes an empty file under a temporary name
// there, by an exclusive create, and removes it. Answers the system's reason ("Permission
// denied", "Read-only file system") when it cannot; empty when it can.
std::string WriteProblemIn(const std::string& sFolder);

}  // namespace glimforge
