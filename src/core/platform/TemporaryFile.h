#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>

#include "core/platform/FileMeasure.h"

namespace glimforge {

// Hears the bytes of a copy as they arrive, a piece at a time for a large file.
using CopyListener = std::function<void(std::uintmax_t iBytes)>;

// A whole file under a temporary name in its target's folder, on its way to the target's
// name. It is made by an exclusive create, so that no file of the folder, a link included,
// is ever taken for it, and it is removed unless put in place: a file under its real name
// is always whole, also after a kill mid-way.
class TemporaryFile {
public:
    // A new file in the folder holding the bytes. A Failure with the system's reason.
    static TemporaryFile Holding(const std::string& sFolder, const std::string& bytes);

    // A copy of the source beside the target; copied hears its bytes. A Failure that says
    // what the source is when it is no file that can be read, or gives the system's reason
    // and names both. The kernel's own copy where it has one.
    static TemporaryFile CopyOf(const std::string& sSource, const std::string& sTarget,
                                const CopyListener& copied = {});

    TemporaryFile(TemporaryFile&& other) noexcept;
    TemporaryFile& operator=(TemporaryFile&& other) noexcept;
    TemporaryFile(const TemporaryFile&) = delete;
    TemporaryFile& operator=(const TemporaryFile&) = delete;
    ~TemporaryFile();

    // The bytes the file holds.
    std::uintmax_t Size() const { return m_iSize; }

    // The file's size and SHA-256, read back from it. A Failure with the system's reason.
    FileMeasure Measure() const;

    // Renames the file over the target, replacing a file of that name. A Failure with the
    // system's reason, or when the target is a symbolic link, which no write follows.
    void PutInPlace(const std::string& sTarget);

private:
    TemporaryFile(std::filesystem::path path, std::uintmax_t iSize)
        : m_path(std::move(path)), m_iSize(iSize) {}

    // Removes the file unless it was put in place.
    void Remove();

    std::filesystem::path m_path;  // empty once put in place
    std::uintmax_t m_iSize = 0;
};

// Why a write refuses a target that is a symbolic link.
extern const char* const kLinkRefusal;

}  // namespace glimforge
