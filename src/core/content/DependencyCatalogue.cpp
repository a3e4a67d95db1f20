#include "core/content/DependencyCatalogue.h"

#include <algorithm>

#include "core/content/DependencyCatalogueReader.h"
#include "core/platform/NativePath.h"
#include "core/platform/Text.h"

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
    std::stable_sort(catalogueNames.begin(), catalogueNames.end(),
                     [](const std::string& sLeft, const std::string& sRight) {
                         return FoldCase(sLeft) < FoldCase(sRight);
                     });
    return catalogueNames;
}

}  // namespace glimforge
