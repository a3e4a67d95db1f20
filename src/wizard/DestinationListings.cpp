#include "wizard/DestinationListings.h"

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

}  // namespace glimforge
