/*
 * Gives where the application folder keeps its dependency catalogue, and turns that catalogue into
 * page 3's offer. Records are read one by one until the end or the first Failure, and that
 * Failure's description is kept beside the names read before it.
 */
#include "core/content/DependencyCatalogue.h"

#include "core/content/DependencyCatalogueReader.h"
#include "core/platform/Collation.h"
#include "core/platform/Failure.h"
#include "core/platform/NativePath.h"

namespace glimforge {

std::string DependencyFolder(const std::string& sApplicationFolder) {
    return JoinPath(sApplicationFolder, kDependenciesFolderName);
}

std::string DependencyCataloguePath(const std::string& sApplicationFolder) {
    return JoinPath(DependencyFolder(sApplicationFolder), kCatalogueName);
}

DependencyOffer ReadDependencyOffer(const std::string& sApplicationFolder) {
    DependencyOffer offer;
    try {
        DependencyCatalogueReader catalogue(DependencyCataloguePath(sApplicationFolder));
        while (!catalogue.AtEnd()) {
            offer.names.push_back(catalogue.ReadRecord().name);
        }
    } catch (const Failure& failure) {
        offer.unreadRest = failure.Description();
    }
    // Sorting comes after the catch, so the names read before a failure are in list order too.
    SortAlphabetically(offer.names);
    return offer;
}

}  // namespace glimforge
