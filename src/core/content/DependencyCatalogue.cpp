#include "core/content/DependencyCatalogue.h"

#include <algorithm>
#include <optional>

#include "core/content/DependencyCatalogueReader.h"
#include "core/content/DependencyCatalogueWriter.h"
#include "core/generator/PackageLayout.h"
#include "core/platform/Failure.h"
#include "core/platform/FileSystem.h"
#include "core/platform/NativePath.h"
#include "core/platform/Text.h"
#include "core/platform/WindowsFileName.h"

namespace glimforge {

namespace {

std::string DependencyFolder(const std::string& sApplicationFolder) {
    return JoinPath(sApplicationFolder, kDependenciesFolder);
}

std::optional<DependencyRecord> FirstRecordNamed(const std::string& sCatalogue, const std::string& sName) {
    DependencyCatalogueReader catalogue(sCatalogue);
    while (!catalogue.AtEnd()) {
        DependencyRecord record = catalogue.ReadRecord();
        if (EqualsIgnoreCase(record.name, sName)) {
            return record;
        }
    }
    return std::nullopt;
}

// Field 4 is joined to the catalogue's folder and to the package's: a folder, a
// drive or ".." in it would reach outside them, and the package catalogue's own
// name would have the dependency's file overwrite it.
void CheckFileName(const DependencyRecord& record, const std::string& sCatalogue) {
    std::string sProblem = WindowsFileNameProblem(record.fileName);
    if (sProblem.empty() && EqualsIgnoreCase(record.fileName, kCatalogueName)) {
        sProblem = "is the name of the catalogue itself";
    }
    if (!sProblem.empty()) {
        throw Failure("The dependency \"" + record.name + "\" cannot be copied: its file name \"" + record.fileName +
                      "\" in the dependency catalogue \"" + sCatalogue + "\" " + sProblem +
                      ". Field 4 must name a file beside the catalogue, without a folder or drive.");
    }
}

void CopyDependency(const std::string& sApplicationFolder, const std::string& sPackageDirectory,
                    const std::string& sName, DependencyCatalogueWriter& packageCatalogue) {
    const std::string sCatalogue = DependencyCataloguePath(sApplicationFolder);
    const std::optional<DependencyRecord> record = FirstRecordNamed(sCatalogue, sName);
    if (!record) {
        return;  // gone from the catalogue since the wizard started
    }
    CheckFileName(*record, sCatalogue);
    CopyFileReplacing(JoinPath(DependencyFolder(sApplicationFolder), record->fileName),
                      PathInPackage(sPackageDirectory, {kDependenciesFolder, record->fileName}));
    packageCatalogue.Write(*record);
}

}  // namespace

std::string DependencyCataloguePath(const std::string& sApplicationFolder) {
    return JoinPath(DependencyFolder(sApplicationFolder), kCatalogueName);
}

void ReadDependencyNames(const std::string& sApplicationFolder, std::vector<std::string>& names) {
    DependencyCatalogueReader catalogue(DependencyCataloguePath(sApplicationFolder));
    while (!catalogue.AtEnd()) {
        names.push_back(catalogue.ReadRecord().name);
    }
}

std::vector<std::string> DependencyListOrder(std::vector<std::string> catalogueNames) {
    std::stable_sort(catalogueNames.begin(), catalogueNames.end(),
                     [](const std::string& sLeft, const std::string& sRight) {
                         return FoldCase(sLeft) < FoldCase(sRight);
                     });
    return catalogueNames;
}

void CopyDependencies(const std::string& sApplicationFolder, const std::string& sPackageDirectory,
                      const std::vector<std::string>& tickedNames) {
    if (tickedNames.empty()) {
        return;
    }
    MakeDirectory(PathInPackage(sPackageDirectory, {kDependenciesFolder}));
    DependencyCatalogueWriter packageCatalogue(PathInPackage(sPackageDirectory, {kDependenciesFolder, kCatalogueName}));
    for (const std::string& sName : tickedNames) {
        CopyDependency(sApplicationFolder, sPackageDirectory, sName, packageCatalogue);
    }
}

}  // namespace glimforge
