#pragma once

#include <string>
#include <vector>

#include "core/content/DependencyRecord.h"
#include "core/generator/PackageLayout.h"

namespace glimforge {

// Copies the file of every ticked dependency into the package's dependencies
// folder and lists their records in the package catalogue, in the order given.
// The catalogue is read once, and the first record of each name counts; a name no
// record has any longer is passed over. The first failure ends the step: the folder
// already there, a missing or misnamed file, a record the package catalogue cannot
// carry (found before its file is copied), a name beyond a line that is not a record.
void CopyDependencies(const std::vector<std::string>& tickedNames, const PackageLayout& layout);

// The records of the ticked names that the step copies, in the order given: the first record
// of each name, a name no record has any longer passed over. Where the catalogue cannot be
// read to its end, they stop before the first name not found in what was read, and
// sUnread says why the step fails there.
struct TickedRecords {
    std::vector<DependencyRecord> records;
    std::string sUnread;
};
TickedRecords FindTickedRecords(const std::vector<std::string>& tickedNames,
                                const std::string& sCatalogue);

// The record's line in the package catalogue. A Failure where its file cannot be copied
// under its name, or the package catalogue cannot carry the record.
std::string PackageCatalogueLine(const DependencyRecord& record, const PackageLayout& layout);

}  // namespace glimforge
