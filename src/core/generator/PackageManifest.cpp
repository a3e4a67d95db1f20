#include "core/generator/PackageManifest.h"

#include <algorithm>
#include <string_view>
#include <unordered_map>

#include "core/platform/Failure.h"
#include "core/platform/FileReplacement.h"
#include "core/platform/NativePath.h"
#include "core/platform/ParallelEach.h"

namespace glimforge {

namespace {

constexpr char kFormatLine[] = "Glimforge package manifest 1";

// The path's place in the package, as Windows names it.
std::string NameInPackage(const std::string& sPath, const std::string& sPackageDirectory) {
    std::string sName = sPath.substr(sPackageDirectory.size());
    std::replace(sName.begin(), sName.end(), kPathSeparator, '\\');
    return sName;
}

ManifestEntry Measured(const std::string& sPath, std::string sName) {
    try {
        FileMeasure measure = MeasureFile(sPath);
        return {std::move(sName), measure.bytes, std::move(measure.sha256)};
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
    // Sized once: the text of 32,767 files would otherwise grow through copies of itself.
    std::size_t iLength = sText.size();
    for (const ManifestEntry& entry : entries) {
        iLength += entry.sha256.size() + 1 + std::to_string(entry.bytes).size() + 1 +
                   entry.name.size() + 2;
    }
    sText.reserve(iLength);
    for (const ManifestEntry& entry : entries) {
        sText.append(entry.sha256).append(1, ' ').append(std::to_string(entry.bytes));
        sText.append(1, ' ').append(entry.name).append("\r\n");
    }
    return sText;
}

void WritePackageManifest(const PackagePlan& plan, std::vector<FileMeasure> contentCopies) {
    const PackageLayout& layout = plan.layout;
    // The content copies as their step measured them; a later step may write over one (the
    // settings file, a dependency of the same name), and that file is read back. Each place
    // is once in the package, so its digest moves into its line.
    std::unordered_map<std::string_view, FileMeasure*> copied;
    for (std::size_t i = 0; i < contentCopies.size() && i < plan.contentFiles.size(); ++i) {
        copied.emplace(plan.contentFiles[i].target, &contentCopies[i]);
    }
    // Each size is read back with the file's bytes, not taken from the plan: the files the
    // build writes into have theirs only now.
    const std::vector<PackageFile> files = plan.Files();
    const std::string sPackageDirectory = WithTrailingSeparator(layout.PackageDirectory());
    std::vector<ManifestEntry> entries(files.size());
    ForEachIndexInParallel(files.size(), [&](std::size_t i) {
        const PackageFile& file = files[i];
        std::string sName = NameInPackage(file.path, sPackageDirectory);
        const auto found = copied.find(file.path);
        if (file.bContent && !file.bWritten && found != copied.end()) {
            entries[i] = {std::move(sName), found->second->bytes, std::move(found->second->sha256)};
        } else {
            entries[i] = Measured(file.path, std::move(sName));
        }
    });
    const std::string sProblem =
        ReplaceWholeFile(layout.Manifest(), ManifestText(std::move(entries)));
    if (!sProblem.empty()) {
        throw Failure("The package manifest \"" + layout.Manifest() +
                      "\" could not be written: " + sProblem);
    }
}

}  // namespace glimforge
