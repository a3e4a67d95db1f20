#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/content/DependencyRecord.h"
#include "core/generator/PackageLayout.h"

namespace glimforge {

// The records of the ticked names that the dependency step copies, in the order given: the
// first record of each name, a name no record has any longer passed over. Where the catalogue
// cannot be read to its end, they stop before the first name not found in what was read, and
// sUnread says why the step fails there.
struct TickedRecords {
    std::vector<DependencyRecord> records;
    std::string sUnread;
};

// The records of the ticked names, the catalogue read once and the first record of each name
// counting; none when no name is ticked, and the catalogue is not read then.
std::optional<TickedRecords> FindTickedRecords(const std::vector<std::string>& tickedNames,
                                               const std::string& sCatalogue);

// Copies the file of every ticked record into the package's dependencies folder and lists
// the records in the package catalogue, in their order; does nothing when none is ticked.
// The first failure ends the step: the folder already there, a missing or misnamed file, a
// record the package catalogue cannot carry (found before its file is copied), a name beyond
// a line of the catalogue that is not a record.
void CopyDependencies(const std::optional<TickedRecords>& ticked, const PackageLayout& layout);

// The record's line in the package catalogue. A Failure where its file cannot be copied
// under its name, or the package catalogue cannot carry the record.
std::string PackageCatalogueLine(const DependencyRecord& record, const PackageLayout& layout);

}  // namespace glimforge
