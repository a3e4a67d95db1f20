#pragma once

#include <string>
#include <vector>

namespace glimforge {

// The dependency catalogue of the application folder: its "dependencies" folder
// followed by "dependencies.txt"; the dependency files lie beside it.
std::string DependencyCataloguePath(const std::string& sApplicationFolder);

// Adds the names of the catalogue's records to names, in catalogue order. A Failure
// when the catalogue cannot be read to its end; the names read before it stay.
void ReadDependencyNames(const std::string& sApplicationFolder, std::vector<std::string>& names);

// The names as the page-3 list shows them: sorted without regard to case, equal
// names in the catalogue's order.
std::vector<std::string> DependencyListOrder(std::vector<std::string> catalogueNames);

// Copies the file of every ticked dependency into the package's dependencies
// folder and lists their records in the package catalogue, in the order given.
// The catalogue is read again for each name, and the first record of that name
// counts; a name no record has any longer is passed over. The first failure ends
// the step: the folder already there, a missing or misnamed file, a record the
// package catalogue cannot carry.
void CopyDependencies(const std::string& sApplicationFolder, const std::string& sPackageDirectory,
                      const std::vector<std::string>& tickedNames);

}  // namespace glimforge
