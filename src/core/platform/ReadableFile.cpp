/*
 * Reads spans of the open file through ReadSome, and turns a failed open into a Failure with the
 * best reason.
 */
#include "core/platform/ReadableFile.h"

#include "core/platform/Failure.h"
#include "core/platform/FileSystem.h"

namespace glimforge {

void ReadableFile::RefuseToOpen(const std::string& sPath, const std::string& sOpenError,
                                int iOpenError) {
    // Throws its own Failure where the size cannot be read; only when it returns does the open's
    // error go out.
    RequireFileSize(sPath);
    throw Failure(sOpenError, iOpenError);
}

std::string ReadableFile::Read(std::uint64_t iOffset, std::size_t iCount) const {
    std::string bytes(iCount, '\0');
    std::size_t iDone = 0;
    while (iDone < iCount) {
        const std::size_t iRead = ReadSome(iOffset + iDone, bytes.data() + iDone, iCount - iDone);
        if (iRead == 0) {
            break;  // the end of the file
        }
        iDone += iRead;
    }
    // ReadSome may give less than asked, so the loop runs on until 0, and the buffer shrinks to
    // what arrived.
    bytes.resize(iDone);
    return bytes;
}

}  // namespace glimforge
