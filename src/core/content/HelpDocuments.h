#pragma once

#include <string>

namespace glimforge {

// The address of a page of the maker's site, by its path under the site address (see
// ReadSiteSetting). The empty path is the home page: the address itself, or for a folder
// of files its index.htm, since a folder has no page of its own.
std::string SitePage(const std::string& sSiteAddress, const std::string& sPagePath);

// The wizard's help page in the application folder: help, then help.htm.
std::string HelpPagePath(const std::string& sApplicationFolder);

}  // namespace glimforge
