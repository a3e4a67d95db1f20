#pragma once

#include <string>

namespace glimforge {

// The address of the maker's web site, ending in a slash. It is the one setting from
// which every site page of the Help menu is built; the site's home page is this alone.
inline const std::string kMakerSiteAddress = "https://www.quillmark.example/";

// The address of a page of the maker's site, by its path under the site address.
std::string SitePage(const std::string& sPagePath);

// The wizard's help page in the application folder: help, then help.htm.
std::string HelpPagePath(const std::string& sApplicationFolder);

}  // namespace glimforge
