#include "core/checks/DestinationListings.h"

#include "core/platform/FileSystem.h"

namespace glimforge {

#ifdef _WIN32

std::vector<std::string> DestinationListings(const std::string& sPath) {
    const auto colon = sPath.find(':');
    if (colon != std::string::npos) {
        // The drive's root first, so that the path is listed on that drive.
        return {sPath.substr(0, colon + 1) + "\\", sPath};
    }
    if (sPath.find("\\\\") != std::string::npos) {
        return {sPath};  // a network path
    }
    return {};
}

#else

std::vector<std::string> DestinationListings(const std::string& sPath) {
    if (!sPath.empty() && sPath.front() == '/') {
        return {sPath};
    }
    return {};
}

#endif

bool ListsAsEmpty(const std::string& sPath) {
    const std::vector<std::string> listings = DestinationListings(sPath);
    if (listings.empty()) {
        return false;
    }
    std::vector<std::string> files;
    for (const std::string& sFolder : listings) {
        files = ListPlainFiles(sFolder);  // every folder is listed, as the wizard's file list is pointed at each
    }
    return files.empty();
}

}  // namespace glimforge
