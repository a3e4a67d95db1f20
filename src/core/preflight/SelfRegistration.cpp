/*
 * Tells whether a file is a DLL exporting DllRegisterServer by walking its PE structure. The DOS
 * header gives the place of the PE signature and COFF header, and these give the DLL flag, the
 * optional header and the section table. SectionMap turns the export table's image addresses into
 * file offsets through that table. FileBytes bounds every read by the file's size, so a header
 * that points past the end yields Damaged or NotWindowsProgram instead of a short read.
 * ExportReader::Read runs the steps in order and stops at the first one that decides the outcome.
 */
#include "core/preflight/SelfRegistration.h"

#include <cstdint>
#include <cstring>
#include <optional>
#include <string>
#include <utility>

#include "core/platform/ReadableFile.h"

namespace glimforge {

namespace {

// Offsets and values of the PE format (Microsoft's "PE Format" page).
constexpr size_t kDosHeaderSize = 64;
constexpr size_t kNewHeaderOffset = 0x3C;  // e_lfanew: where "PE\0\0" starts
constexpr size_t kFileHeaderSize = 24;     // signature and COFF file header, with these fields:
constexpr size_t kSectionCountOffset = 6;
constexpr size_t kOptionalSizeOffset = 20;
constexpr size_t kCharacteristicsOffset = 22;
constexpr unsigned kDllCharacteristic = 0x2000;
constexpr unsigned kPe32Magic = 0x10B;
constexpr unsigned kPe32PlusMagic = 0x20B;
constexpr size_t kPe32Directories = 96;  // data directories in the optional header
constexpr size_t kPe32PlusDirectories = 112;
constexpr size_t kSectionHeaderSize = 40;
constexpr size_t kExportDirectorySize = 40;
// The name is compared with its terminating NUL, so an export whose name only begins with these
// letters does not match.
const char kExportName[] = "DllRegisterServer";  // with its NUL, 18 bytes

std::uint32_t U16(const std::string& bytes, size_t at) {
    // Little-endian: the byte at 'at' is the low one; every caller keeps at + 1 inside bytes.
    return static_cast<unsigned char>(bytes[at]) | static_cast<unsigned char>(bytes[at + 1]) << 8;
}

std::uint32_t U32(const std::string& bytes, size_t at) {
    return U16(bytes, at) | U16(bytes, at + 2) << 16;
}

// Bytes of the file by offset; a read past its end answers nothing.
class FileBytes {
public:
    explicit FileBytes(const ReadableFile& file) : m_file(file) {}

    std::optional<std::string> Read(std::uint64_t iOffset, std::uint64_t iCount) const {
        // Subtracting instead of adding offset and count keeps the test from overflowing; a
        // 100-byte file allows Read(96, 4) but not Read(97, 4).
        if (iOffset > m_file.Size() || iCount > m_file.Size() - iOffset) {
            return std::nullopt;
        }
        std::string bytes = m_file.Read(iOffset, static_cast<size_t>(iCount));
        // A read that returns fewer bytes than asked for also counts as past the end.
        return bytes.size() == iCount ? std::optional<std::string>(std::move(bytes))
                                      : std::nullopt;
    }

private:
    const ReadableFile& m_file;
};

// The sections of the image, to find the file bytes behind an address of the loaded image.
class SectionMap {
public:
    explicit SectionMap(std::string headers) : m_headers(std::move(headers)) {}

    std::optional<std::uint64_t> FileOffset(std::uint32_t iAddress) const {
        // Only whole 40-byte headers are read, and the first section whose raw data holds the
        // address wins.
        for (size_t at = 0; at + kSectionHeaderSize <= m_headers.size(); at += kSectionHeaderSize) {
            const std::uint32_t iStart = U32(m_headers, at + 12);
            const std::uint32_t iRawSize = U32(m_headers, at + 16);
            // The address is tested against the section's size in the file, not its size in
            // memory. For example, a section at 0x1000 with 0x200 raw bytes at file offset 0x400
            // maps 0x1080 to 0x480.
            if (iAddress >= iStart && iAddress - iStart < iRawSize) {
                return std::uint64_t{U32(m_headers, at + 20)} + (iAddress - iStart);
            }
        }
        return std::nullopt;
    }

private:
    std::string m_headers;
};

class ExportReader {
public:
    explicit ExportReader(const ReadableFile& file) : m_file(file) {}

    SelfRegistration Read() {
        const std::optional<std::string> dos = m_file.Read(0, kDosHeaderSize);
        if (!dos || dos->compare(0, 2, "MZ") != 0) {
            return SelfRegistration::NotWindowsProgram;
        }
        const std::uint32_t iNewHeader = U32(*dos, kNewHeaderOffset);
        const std::optional<std::string> header = m_file.Read(iNewHeader, kFileHeaderSize);
        // e_lfanew comes from the file as it stands; a value past the end makes this read fail,
        // and the file then counts as no Windows program.
        if (!header || header->compare(0, 4, std::string("PE\0\0", 4)) != 0) {
            return SelfRegistration::NotWindowsProgram;  // a DOS program or another kind of file
        }
        // The DLL flag in the COFF Characteristics separates a DLL from an EXE.
        if ((U16(*header, kCharacteristicsOffset) & kDllCharacteristic) == 0) {
            return SelfRegistration::NotDll;
        }
        const std::uint32_t iOptionalSize = U16(*header, kOptionalSizeOffset);
        const std::optional<std::string> optional =
            m_file.Read(iNewHeader + kFileHeaderSize, iOptionalSize);
        const std::optional<std::string> sections =
            m_file.Read(std::uint64_t{iNewHeader} + kFileHeaderSize + iOptionalSize,
                        std::uint64_t{U16(*header, kSectionCountOffset)} * kSectionHeaderSize);
        // An optional header of fewer than two bytes lacks its magic. A section count of zero
        // gives an empty table, which later maps no address and so leads to Damaged.
        if (!optional || !sections || optional->size() < 2) {
            return SelfRegistration::Damaged;
        }
        return ReadExports(*optional, SectionMap(*sections));
    }

private:
    SelfRegistration ReadExports(const std::string& optional, const SectionMap& map) {
        const std::uint32_t iMagic = U16(optional, 0);
        if (iMagic != kPe32Magic && iMagic != kPe32PlusMagic) {
            return SelfRegistration::Damaged;
        }
        const size_t iDirectories = iMagic == kPe32Magic ? kPe32Directories : kPe32PlusDirectories;
        // The four bytes before the directories hold their count; the first directory is the
        // export table. Its address must be nonzero, and its 8 bytes must lie within the optional
        // header.
        if (optional.size() < iDirectories + 8 || U32(optional, iDirectories - 4) == 0 ||
            U32(optional, iDirectories) == 0) {
            return SelfRegistration::NotExported;  // no export table at all
        }
        const std::optional<std::string> directory =
            ReadAt(map, U32(optional, iDirectories), kExportDirectorySize);
        if (!directory) {
            return SelfRegistration::Damaged;
        }
        // In the export directory, offset 24 holds the number of names, and offset 32 holds the
        // address of the table of 4-byte name addresses.
        const std::uint32_t iNames = U32(*directory, 24);
        const std::optional<std::string> names =
            ReadAt(map, U32(*directory, 32), std::uint64_t{iNames} * 4);
        if (!names) {
            return SelfRegistration::Damaged;
        }
        for (std::uint32_t i = 0; i < iNames; ++i) {
            const std::optional<std::string> name =
                ReadAt(map, U32(*names, i * 4), sizeof kExportName);
            // A name that maps nowhere or runs past the end is skipped, not counted as damage.
            if (name && std::memcmp(name->data(), kExportName, sizeof kExportName) == 0) {
                return SelfRegistration::Exported;
            }
        }
        return SelfRegistration::NotExported;
    }

    std::optional<std::string> ReadAt(const SectionMap& map, std::uint32_t iAddress,
                                      std::uint64_t iCount) {
        const std::optional<std::uint64_t> offset = map.FileOffset(iAddress);
        return offset ? m_file.Read(*offset, iCount) : std::nullopt;
    }

    FileBytes m_file;
};

}  // namespace

SelfRegistration ReadSelfRegistration(const ReadableFile& file) {
    return ExportReader(file).Read();
}

}  // namespace glimforge
