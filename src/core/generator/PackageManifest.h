#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/generator/PackagePlan.h"
#include "core/platform/FileMeasure.h"

namespace glimforge {

// One file of the package as its manifest lists it.
struct ManifestEntry {
    std::string name;  // its place in the package, folders separated by backslashes
    std::uint64_t bytes = 0;
    std::string sha256;  // 64 lower-case hexadecimal digits
};

// The manifest's text: a first line that names the format, then one line a file,
// "<sha256> <bytes> <name>", in the byte order of the names, every line ended by CR LF.
std::string ManifestText(std::vector<ManifestEntry> entries);

// Writes the manifest of the package that the run made as planned: every file of it (the
// host, the setup kit, the setup list, the content files, the settings file, the
// dependencies) with its size and SHA-256: the content files' as their copies measured them,
// in the plan's order, the others read back from the package. The setup program checks the
// whole package against it before it writes anything. A Failure that names the file it
// could not read, or the manifest when it cannot be written.
void WritePackageManifest(const PackagePlan& plan, std::vector<FileMeasure> contentCopies);

}  // namespace glimforge
