/*
 * An empty path marks a TemporaryFile that owns no file, which Remove and the destructor then
 * leave alone.
 */
#include "core/platform/TemporaryFile.h"

#include <utility>

#include "core/platform/NativePath.h"

namespace glimforge {

const char* const kLinkRefusal =
    "The target is a symbolic link, which the package's writes never follow";

TemporaryFile::TemporaryFile(TemporaryFile&& other) noexcept
    : m_path(std::exchange(other.m_path, {})), m_iSize(other.m_iSize) {}

TemporaryFile& TemporaryFile::operator=(TemporaryFile&& other) noexcept {
    if (this != &other) {
        // This object's own file is removed before it takes the other's.
        Remove();
        // Emptying the source's path keeps its destructor from removing the file this object now
        // owns.
        m_path = std::exchange(other.m_path, {});
        m_iSize = other.m_iSize;
    }
    return *this;
}

TemporaryFile::~TemporaryFile() {
    Remove();
}

FileMeasure TemporaryFile::Measure() const {
    return MeasureFile(FromNativePath(m_path));
}

}  // namespace glimforge
