#include "core/generator/PackageManifest.h"

#include <algorithm>

#include "core/platform/Failure.h"
#include "core/platform/FileReplacement.h"
#include "core/platform/NativePath.h"
#include "core/platform/ParallelEach.h"
#include "core/platform/ReadableFile.h"
#include "core/platform/Sha256.h"

namespace glimforge {

namespace {

constexpr char kFormatLine[] = "Glimforge package manifest 1";
constexpr std::size_t kReadBytes = 1u << 20;

// The path's place in the package, as Windows names it.
std::string NameInPackage(const std::string& sPath, const std::string& sPackageDirectory) {
    std::string sName = sPath.substr(sPackageDirectory.size());
    std::replace(sName.begin(), sName.end(), kPathSeparator, '\\');
    return sName;
}

ManifestEntry Measured(const std::string& sPath, std::string sName) {
    try {
        const ReadableFile file(sPath);
        Sha256 hash;
        // Pieces no larger than the file: a small file is read once, into as much memory.
        std::uint64_t iOffset = 0;
        while (iOffset < file.Size()) {
            const std::string bytes =
                file.Read(iOffset, static_cast<std::size_t>(
                                       std::min<std::uint64_t>(file.Size() - iOffset, kReadBytes)));
            if (bytes.empty()) {
                break;  // it shrank since it was opened
            }
            hash.Add(bytes.data(), bytes.size());
            iOffset += bytes.size();
        }
        return {std::move(sName), iOffset, hash.HexDigest()};
    } catch (const Failure& failure) {
        throw Failure("The package manifest could not be written: \"" + sPath +
                          "\" could not be read back: " + failure.Description(),
                      failure.Number());
    }
}

}  // namespace

std::string ManifestText(std::vector<ManifestEntry> entries) {
    std::sort(entries.begin(), entries.end(),
              [](const ManifestEntry& a, const ManifestEntry& b) { return a.name < b.name; });
    std::string sText = std::string(kFormatLine) + "\r\n";
    for (const ManifestEntry& entry : entries) {
        sText += entry.sha256 + ' ' + std::to_string(entry.bytes) + ' ' + entry.name + "\r\n";
    }
    return sText;
}

void WritePackageManifest(const PackagePlan& plan) {
    const PackageLayout& layout = plan.layout;
    // Each size is read back with the file's bytes, not taken from the plan: the files the
    // build writes into have theirs only now.
    const std::vector<PackageFile> files = plan.Files();
    const std::string sPackageDirectory = WithTrailingSeparator(layout.PackageDirectory());
    std::vector<ManifestEntry> entries(files.size());
    ForEachIndexInParallel(files.size(), [&](std::size_t i) {
        entries[i] = Measured(files[i].path, NameInPackage(files[i].path, sPackageDirectory));
    });
    const std::string sProblem =
        ReplaceWholeFile(layout.Manifest(), ManifestText(std::move(entries)));
    if (!sProblem.empty()) {
        throw Failure("The package manifest \"" + layout.Manifest() +
                      "\" could not be written: " + sProblem);
    }
}

}  // namespace glimforge
