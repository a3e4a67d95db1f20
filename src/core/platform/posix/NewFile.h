#pragma once

#include <sys/stat.h>

#include <cstdint>
#include <filesystem>
#include <string>

#include "core/platform/TemporaryFile.h"

namespace glimforge {

class Sha256;

// The source of a copy, open for reading. A Failure that says what it is when it is no
// file that can be read: a missing file, a folder, a named pipe.
class SourceFile {
public:
    explicit SourceFile(const std::string& sSource);
    ~SourceFile();
    SourceFile(const SourceFile&) = delete;
    SourceFile& operator=(const SourceFile&) = delete;

    int Descriptor() const { return m_iDescriptor; }
    mode_t Permissions() const { return m_status.st_mode & 0777; }
    std::uintmax_t Size() const { return static_cast<std::uintmax_t>(m_status.st_size); }

private:
    int m_iDescriptor = -1;
    struct stat m_status {};
};

// A new file at the path, filled whole, or not there at all. Each is made by an exclusive
// create, which takes no name that is there, a link included, and answers 0 or the error,
// EEXIST when the name is taken; on any other error the file is removed again.

// The bytes, in a file that anyone may read and write as the user's mask allows.
int WriteNewFile(const std::filesystem::path& path, const std::string& bytes);

// The whole source, with its permissions; copied hears each piece, iCopied counts the bytes
// that reached the file, and the hash, when there is one, hears the bytes themselves.
int CopyIntoNewFile(const SourceFile& source, const std::filesystem::path& path,
                    const CopyListener& copied, std::uintmax_t& iCopied,
                    Sha256* hash = nullptr);

}  // namespace glimforge
