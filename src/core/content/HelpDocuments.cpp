#include "core/content/HelpDocuments.h"

#include "core/platform/NativePath.h"

namespace glimforge {

std::string SitePage(const std::string& sPagePath) {
    return kMakerSiteAddress + sPagePath;
}

std::string HelpPagePath(const std::string& sApplicationFolder) {
    return JoinPath(JoinPath(sApplicationFolder, "help"), "help.htm");
}

}  // namespace glimforge
