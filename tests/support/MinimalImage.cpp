/*
 * Builds the bytes of a PE image in memory. ExportSection lays out one export section.
 * MinimalImage pads that section to the file alignment and places it at file offset 0x200 with
 * address 0x1000. It then writes the MZ header, the PE headers and one section header that point
 * at it. Header fields it does not write stay zero.
 */
#include "support/MinimalImage.h"

#include <cstdint>

namespace glimforge::test {

namespace {

constexpr std::uint32_t kSectionAddress = 0x1000;
constexpr std::uint32_t kSectionFileOffset = 0x200;
constexpr std::uint32_t kFileAlignment = 0x200;

// Little-endian, as PE fields are; Put32 writes the low half first.
void Put16(std::string& bytes, size_t at, std::uint32_t value) {
    bytes[at] = static_cast<char>(value & 0xFF);
    bytes[at + 1] = static_cast<char>((value >> 8) & 0xFF);
}

void Put32(std::string& bytes, size_t at, std::uint32_t value) {
    Put16(bytes, at, value & 0xFFFF);
    Put16(bytes, at + 2, value >> 16);
}

// The export section: directory, address, name pointer and ordinal tables, then the names.
std::string ExportSection(const std::vector<std::string>& exports) {
    // The 40-byte export directory comes first, then the tables one after another. With two
    // exports the address table starts at 40, the name pointers at 48, the ordinals at 56 and the
    // strings at 60.
    const auto count = static_cast<std::uint32_t>(exports.size());
    const std::uint32_t functions = 40;
    const std::uint32_t names = functions + 4 * count;
    const std::uint32_t ordinals = names + 4 * count;
    std::uint32_t text = ordinals + 2 * count;
    std::string section(text, '\0');
    section += "minimal.dll";
    section += '\0';
    Put32(section, 12, kSectionAddress + text);  // the DLL's own name
    // Skips past the DLL's name, 11 characters and its NUL, so with two exports the first export's
    // name starts at 72.
    text += 12;
    Put32(section, 16, 1);  // ordinal base
    Put32(section, 20, count);
    Put32(section, 24, count);
    Put32(section, 28, kSectionAddress + functions);
    // kNamesAddressOffset names this field's file offset: 0x200 plus 32.
    Put32(section, 32, kSectionAddress + names);
    Put32(section, 36, kSectionAddress + ordinals);
    for (std::uint32_t i = 0; i < count; ++i) {
        // Every export's address is the section's own start, and the ordinal table maps name i to
        // address entry i.
        Put32(section, functions + 4 * i, kSectionAddress);
        Put32(section, names + 4 * i, kSectionAddress + text);
        Put16(section, ordinals + 2 * i, i);
        section += exports[i];
        section += '\0';
        text += static_cast<std::uint32_t>(exports[i].size() + 1);
    }
    return section;
}

}  // namespace

std::string MinimalImage(const ImageShape& shape) {
    const std::string section = ExportSection(shape.exports);
    const auto rawSize = static_cast<std::uint32_t>((section.size() + kFileAlignment - 1) /
                                                    kFileAlignment * kFileAlignment);
    std::string bytes(kSectionFileOffset + rawSize, '\0');
    bytes.replace(kSectionFileOffset, section.size(), section);

    bytes[0] = 'M';
    bytes[1] = 'Z';
    const std::uint32_t header = 0x40;
    Put32(bytes, 0x3C, header);
    bytes.replace(header, 4, std::string("PE\0\0", 4));
    // The optional header is its 96 or 112 fixed bytes plus 16 data directories of 8 bytes each.
    const std::uint32_t optionalSize = shape.b64Bit ? 240 : 224;
    Put16(bytes, header + 4, shape.b64Bit ? 0x8664 : 0x014C);  // machine
    Put16(bytes, header + 6, 1);                               // sections
    Put16(bytes, header + 20, optionalSize);
    const std::uint32_t characteristics =
        (shape.b64Bit ? 0x0022 : 0x0102) | (shape.bDll ? 0x2000 : 0);
    Put16(bytes, header + 22, characteristics);

    const std::uint32_t optional = header + 24;
    Put16(bytes, optional, shape.b64Bit ? 0x20B : 0x10B);
    const std::uint32_t directories = optional + (shape.b64Bit ? 112 : 96);
    Put32(bytes, directories - 4, 16);  // number of data directories
    // With no exports the section still holds the directory and the DLL's name, but the export
    // directory entry stays zero.
    if (!shape.exports.empty()) {
        Put32(bytes, directories, kSectionAddress);
        Put32(bytes, directories + 4, static_cast<std::uint32_t>(section.size()));
    }

    const std::uint32_t sectionHeader = optional + optionalSize;
    bytes.replace(sectionHeader, 6, ".edata");
    Put32(bytes, sectionHeader + 8, static_cast<std::uint32_t>(section.size()));
    Put32(bytes, sectionHeader + 12, kSectionAddress);
    Put32(bytes, sectionHeader + 16, rawSize);
    Put32(bytes, sectionHeader + 20, kSectionFileOffset);
    Put32(bytes, sectionHeader + 36, 0x40000040);  // initialised data, readable
    return bytes;
}

}  // namespace glimforge::test
