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

// Page 3's list as the catalogue fills it.
struct DependencyOffer {
    // The names of the catalogue's records in the list's order: alphabetical without regard
    // to case, equal names in the catalogue's order.
    std::vector<std::string> names;
    // Why the catalogue could not be read to its end, naming the line where reading stopped;
    // empty when it was. The names of the records before that line are offered.
    std::string unreadRest;
};

DependencyOffer ReadDependencyOffer(const std::string& sApplicationFolder);

}  // namespace glimforge
