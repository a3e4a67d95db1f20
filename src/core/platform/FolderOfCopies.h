#pragma once

#include <cstddef>
#include <memory>
#include <string>

#include "core/platform/FileMeasure.h"
#include "core/platform/TemporaryFile.h"

namespace glimforge {

// A new folder filled with numbered copies that may be made side by side and still take
// their real names in their order: once finished, the folder holds the copies before the
// first one that was not made, each whole under its real name, also after a kill mid-way,
// and nothing else of the copies.
//
// Here the copies are made under their real names in a folder of a temporary name beside
// the new one, which takes the place of the new, still empty folder in one rename at the
// end: one change to a folder for each copy, where a temporary name for each takes three.
// Windows cannot rename a folder while another program, a virus scanner say, holds a file
// in it open, so there each copy takes a temporary name in the new folder itself and is
// renamed at the end.
class FolderOfCopies {
public:
    // Makes the folder, which must not be there, for iCopies copies; a Failure as
    // MakeDirectory's, or one that names the folder when the temporary one cannot be made.
    FolderOfCopies(const std::string& sFolder, std::size_t iCopies);
    // Drops the copies that were not put in place.
    ~FolderOfCopies();
    FolderOfCopies(const FolderOfCopies&) = delete;
    FolderOfCopies& operator=(const FolderOfCopies&) = delete;

    // Makes copy i, of the source under the name, whole but not in the folder yet; copied
    // hears its bytes as they arrive. Answers what was written: its size and SHA-256, taken
    // as the copy is made here, read back from the copy on Windows, whose own copy keeps the
    // bytes to itself. Copies of different numbers may be made at once. A Failure as
    // TemporaryFile::CopyOf's.
    FileMeasure Copy(std::size_t i, const std::string& sSource, const std::string& sName,
                     const CopyListener& copied);

    // Puts the copies before the first that was not made into the folder, in their order,
    // and drops the others; answers how many it put. A Failure that names the folder, or
    // the copy, when it cannot.
    std::size_t Finish();

private:
    struct Copies;  // each system's own
    std::unique_ptr<Copies> m_copies;
};

}  // namespace glimforge
