/*
 * Writes single files through TemporaryFile, which holds the bytes under another name until
 * PutInPlace renames the file onto the target.
 */
#include "core/platform/FileReplacement.h"

#include "core/platform/CopyFailure.h"
#include "core/platform/Failure.h"
#include "core/platform/FileSystem.h"
#include "core/platform/NativePath.h"
#include "core/platform/TemporaryFile.h"
#include "core/platform/Text.h"

namespace glimforge {

std::uintmax_t CopyFileReplacing(const std::string& sSource, const std::string& sTarget) {
    TemporaryFile copy = TemporaryFile::CopyOf(sSource, sTarget);
    // CopyOf's own Failure passes through unchanged; only a failed PutInPlace is reworded to name
    // both source and target, with the system's number kept.
    try {
        copy.PutInPlace(sTarget);
    } catch (const Failure& failure) {
        throw CopyFailure(failure.Description(), failure.Number(), sSource, sTarget);
    }
    return copy.Size();
}

std::string ReplaceWholeFile(const std::string& sPath, const std::string& bytes) {
    const std::string sFolder = FromNativePath(ToNativePath(sPath).parent_path());
    // A bare file name has an empty folder and skips this test; a missing folder gets a plain
    // reason instead of the temporary file's failure.
    if (!sFolder.empty() && !IsExistingDirectory(sFolder)) {
        return "its folder " + Quoted(sFolder) + " does not exist";
    }
    try {
        TemporaryFile file = TemporaryFile::Holding(sFolder, bytes);
        file.PutInPlace(sPath);
        return {};
    } catch (const Failure& failure) {
        return failure.Description();
    }
}

}  // namespace glimforge
