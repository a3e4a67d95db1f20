#include "core/generator/DependencyCopy.h"

#include <unordered_map>

#include "core/content/DependencyCatalogue.h"
#include "core/content/DependencyCatalogueReader.h"
#include "core/content/DependencyCatalogueWriter.h"
#include "core/platform/Failure.h"
#include "core/platform/FileReplacement.h"
#include "core/platform/FileSystem.h"
#include "core/platform/Text.h"
#include "core/platform/WindowsFileName.h"

namespace glimforge {

namespace {

// The catalogue's records, the first of each name by its folded form, read once for the
// whole step; a line that is not a record ends the reading, as it ends page 3's list.
struct CatalogueRecords {
    std::unordered_map<std::string, DependencyRecord> firstByName;
    std::string sFailure;  // why the catalogue could not be read to its end
};

CatalogueRecords ReadCatalogueRecords(const std::string& sCatalogue) {
    CatalogueRecords records;
    try {
        DependencyCatalogueReader catalogue(sCatalogue);
        while (!catalogue.AtEnd()) {
            DependencyRecord record = catalogue.ReadRecord();
            records.firstByName.emplace(FoldCase(record.name), std::move(record));
        }
    } catch (const Failure& failure) {
        records.sFailure = failure.Description();
    }
    return records;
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
        throw Failure(
            "The dependency \"" + record.name + "\" cannot be copied: its file name \"" +
            record.fileName + "\" in the dependency catalogue \"" + sCatalogue + "\" " + sProblem +
            ". Field 4 must name a file beside the catalogue, without a folder or drive.");
    }
}

void CopyDependency(const DependencyRecord& record, const PackageLayout& layout,
                    DependencyCatalogueWriter& packageCatalogue) {
    // The whole record is checked before its file is copied, so that the package never
    // holds a dependency's file that its catalogue does not list.
    PackageCatalogueLine(record, layout);
    CopyFileReplacing(layout.DependencySource(record.fileName),
                      layout.DependencyCopy(record.fileName));
    packageCatalogue.Add(record);
}

}  // namespace

std::optional<TickedRecords> FindTickedRecords(const std::vector<std::string>& tickedNames,
                                               const std::string& sCatalogue) {
    if (tickedNames.empty()) {
        return std::nullopt;
    }
    const CatalogueRecords catalogue = ReadCatalogueRecords(sCatalogue);
    TickedRecords ticked;
    for (const std::string& sName : tickedNames) {
        const auto record = catalogue.firstByName.find(FoldCase(sName));
        if (record != catalogue.firstByName.end()) {
            ticked.records.push_back(record->second);
        } else if (!catalogue.sFailure.empty()) {
            ticked.sUnread = catalogue.sFailure;  // the name may lie beyond what could be read
            break;
        }
        // Otherwise the name is gone from the catalogue since the wizard started.
    }
    return ticked;
}

std::string PackageCatalogueLine(const DependencyRecord& record, const PackageLayout& layout) {
    CheckFileName(record, layout.DependencyCatalogue());
    return DependencyCatalogueWriter(layout.PackageCatalogue()).Line(record);
}

void CopyDependencies(const std::optional<TickedRecords>& ticked, const PackageLayout& layout) {
    if (!ticked) {
        return;
    }
    MakeDirectory(layout.DependenciesFolder());
    DependencyCatalogueWriter packageCatalogue(layout.PackageCatalogue());
    try {
        for (const DependencyRecord& record : ticked->records) {
            CopyDependency(record, layout, packageCatalogue);
        }
        if (!ticked->sUnread.empty()) {
            throw Failure(ticked->sUnread);
        }
    } catch (const Failure& failure) {
        // The dependencies copied before the failure are listed all the same.
        try {
            packageCatalogue.WriteOut();
        } catch (const Failure& notWritten) {
            throw Failure(failure.Description() + "\r\n\r\n" + notWritten.Description());
        }
        throw;
    }
    packageCatalogue.WriteOut();
}

}  // namespace glimforge
