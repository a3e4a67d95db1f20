#pragma once

#include <string>
#include <vector>

namespace glimforge {

// The folder of the dependency catalogue and its files, in the application folder and in
// the package alike, and the catalogue's name in it.
inline const std::string kDependenciesFolderName = "dependencies";
inline const std::string kCatalogueName = "dependencies.txt";

// The application folder's dependencies folder, and the catalogue in it.
std::string DependencyFolder(const std::string& sApplicationFolder);
std::string DependencyCataloguePath(const std::string& sApplicationFolder);

// Adds the names of the catalogue's records to names, in catalogue order. A Failure
// when the catalogue cannot be read to its end; the names read before it stay.
void ReadDependencyNames(const std::string& sApplicationFolder, std::vector<std::string>& names);

// The names as the page-3 list shows them: in alphabetical order without regard to
// case, equal names in the catalogue's order.
std::vector<std::string> DependencyListOrder(std::vector<std::string> catalogueNames);

}  // namespace glimforge
