#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

namespace glimforge {

// A plain file opened once for reading, so that its size, its bytes and its headers come
// from one open rather than a look-up of its path for each.
class ReadableFile {
public:
    // Throws a Failure with the system's reason ("No such file or directory", "Is a
    // directory") when the path is no plain file that can be read.
    explicit ReadableFile(const std::string& sPath);
    ~ReadableFile();
    ReadableFile(const ReadableFile&) = delete;
    ReadableFile& operator=(const ReadableFile&) = delete;

    // The size the file had when it was opened.
    std::uint64_t Size() const { return m_iSize; }

    // iCount bytes from iOffset, fewer where the file ends. Throws a Failure with the
    // system's reason when the system cannot read them.
    std::string Read(std::uint64_t iOffset, std::size_t iCount) const;

private:
    // Up to iCount bytes from iOffset into data; 0 at the end of the file.
    std::size_t ReadSome(std::uint64_t iOffset, char* data, std::size_t iCount) const;

    // Why the path is no file that can be read, in the words the size look-up gives (a
    // missing file, a folder, a pipe); the open's own error where the size could be read.
    [[noreturn]] static void RefuseToOpen(const std::string& sPath, const std::string& sOpenError,
                                          int iOpenError);

    std::intptr_t m_iFile;  // the system's handle of the open file: a descriptor here
    std::uint64_t m_iSize = 0;
};

}  // namespace glimforge
