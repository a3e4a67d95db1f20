/*
 * Builds help addresses: a site page by appending its path to the site address, and the local help
 * file from the application folder.
 */
#include "core/content/HelpDocuments.h"

#include "core/platform/NativePath.h"
#include "core/platform/Text.h"

namespace glimforge {

std::string SitePage(const std::string& sSiteAddress, const std::string& sPagePath) {
    const bool bFolder = EqualsIgnoreCase(sSiteAddress.substr(0, 5), "file:");
    return sSiteAddress + (sPagePath.empty() && bFolder ? "index.htm" : sPagePath);
}

std::string HelpPagePath(const std::string& sApplicationFolder) {
    return JoinPath(JoinPath(sApplicationFolder, "help"), "help.htm");
}

}  // namespace glimforge
