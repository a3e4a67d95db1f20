#include "core/generator/DependencyCopy.h"

#include <optional>

#include "core/content/DependencyCatalogue.h"
#include "core/content/DependencyCatalogueReader.h"
#include "core/content/DependencyCatalogueWriter.h"
#include "core/platform/Failure.h"
#include "core/platform/FileSystem.h"
#include "core/platform/Text.h"
#include "core/platform/WindowsFileName.h"

namespace glimforge {

namespace {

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

void CopyDependency(const std::string& sName, const PackageLayout& layout,
                    DependencyCatalogueWriter& packageCatalogue) {
    const std::string sCatalogue = layout.DependencyCatalogue();
    const std::optional<DependencyRecord> record = FirstRecordNamed(sCatalogue, sName);
    if (!record) {
        return;  // gone from the catalogue since the wizard started
    }
    CheckFileName(*record, sCatalogue);
    CopyFileReplacing(layout.DependencySource(record->fileName), layout.DependencyCopy(record->fileName));
    packageCatalogue.Write(*record);
}

}  // namespace

void CopyDependencies(const std::vector<std::string>& tickedNames, const PackageLayout& layout) {
    if (tickedNames.empty()) {
        return;
    }
    MakeDirectory(layout.DependenciesFolder());
    DependencyCatalogueWriter packageCatalogue(layout.PackageCatalogue());
    for (const std::string& sName : tickedNames) {
        CopyDependency(sName, layout, packageCatalogue);
    }
}

}  // namespace glimforge
