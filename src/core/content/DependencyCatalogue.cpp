#include "core/content/DependencyCatalogue.h"

#include "core/content/DependencyCatalogueReader.h"
#include "core/platform/Collation.h"
#include "core/platform/NativePath.h"

namespace glimforge {

std::string DependencyFolder(const std::string& sApplicationFolder) {
    return JoinPath(sApplicationFolder, kDependenciesFolderName);
}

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
    SortAlphabetically(catalogueNames);
    return catalogueNames;
}

}  // namespace glimforge
