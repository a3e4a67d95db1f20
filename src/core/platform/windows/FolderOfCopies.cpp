/*
 * Gathers copies into one folder as temporary files and gives them their final names only at the
 * end. Copy makes the temporary copy for slot i beside its target and records it there. Finish
 * then puts the slots in place in order, stops at the first empty slot, and forgets every record.
 * A gap therefore cuts off all the copies after it.
 */
#include "core/platform/FolderOfCopies.h"

#include <optional>
#include <vector>

#include "core/platform/CopyFailure.h"
#include "core/platform/Failure.h"
#include "core/platform/FileSystem.h"
#include "core/platform/NativePath.h"

namespace glimforge {

struct FolderOfCopies::Copies {
    struct Made {
        std::string sSource;
        std::string sTarget;
        TemporaryFile file;
    };
    std::string sFolder;
    std::vector<std::optional<Made>> made;
};

FolderOfCopies::FolderOfCopies(const std::string& sFolder, std::size_t iCopies)
    : m_copies(std::make_unique<Copies>()) {
    MakeDirectory(sFolder);
    m_copies->sFolder = sFolder;
    // The index i given to Copy must be below iCopies, because the slot is reached through
    // operator[], which does not check its bounds.
    m_copies->made.resize(iCopies);
}

FolderOfCopies::~FolderOfCopies() = default;

FileMeasure FolderOfCopies::Copy(std::size_t i, const std::string& sSource,
                                 const std::string& sName, const CopyListener& copied) {
    const std::string sTarget = JoinPath(m_copies->sFolder, sName);
    TemporaryFile file = TemporaryFile::CopyOf(sSource, sTarget, copied);
    FileMeasure measure;
    try {
        measure = file.Measure();  // while the copy is still in the cache
    } catch (const Failure& failure) {
        // The failure is reported with both paths, and the copy is not recorded, so its slot stays
        // empty.
        throw CopyFailure(failure.Description(), failure.Number(), sSource, sTarget);
    }
    m_copies->made[i].emplace(Copies::Made{sSource, sTarget, std::move(file)});
    return measure;
}

std::size_t FolderOfCopies::Finish() {
    std::size_t iKept = 0;
    for (std::optional<Copies::Made>& copy : m_copies->made) {
        if (!copy) {
            break;
        }
        try {
            copy->file.PutInPlace(copy->sTarget);
        } catch (const Failure& failure) {
            throw CopyFailure(failure.Description(), failure.Number(), copy->sSource,
                              copy->sTarget);
        }
        // iKept counts only the copies actually put in place, for example 2 when slot 2 is empty.
        ++iKept;
    }
    m_copies->made.clear();  // the copies after the first that was not made go
    return iKept;
}

}  // namespace glimforge
