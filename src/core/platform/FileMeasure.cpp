#include "core/platform/FileMeasure.h"

#include <algorithm>

#include "core/platform/ReadableFile.h"
#include "core/platform/Sha256.h"

namespace glimforge {

namespace {

constexpr std::size_t kReadBytes = 1u << 20;

}  // namespace

FileMeasure MeasureFile(const std::string& sPath) {
    const ReadableFile file(sPath);
    Sha256 hash;
    // Pieces no larger than the file: a small file is read once, into as much memory.
    std::uint64_t iOffset = 0;
    while (iOffset < file.Size()) {
        const std::string bytes = file.Read(
            iOffset,
            static_cast<std::size_t>(std::min<std::uint64_t>(file.Size() - iOffset, kReadBytes)));
        if (bytes.empty()) {
            break;  // it shrank since it was opened
        }
        hash.Add(bytes.data(), bytes.size());
        iOffset += bytes.size();
    }
    return {iOffset, hash.HexDigest()};
}

}  // namespace glimforge
