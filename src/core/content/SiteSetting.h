#pragma once

#include <string>

namespace glimforge {

// The settings file in the application folder. A distributor edits it; Glimforge only reads it.
inline const std::string kSettingsFileName = "settings.ini";

// The address of the maker's site, under which the Help menu finds its pages.
struct SiteSetting {
    std::string address;  // ends in a slash
    // Why the settings file's address is not used, and what to do; empty when nothing is wrong.
    std::string refusal;
};

// The site address the settings file gives ([Help] SiteAddress=...). Without a file, a
// readable file or an address in it, the pages shipped in the application folder; so too
// when the file is refused, which the refusal then tells. The file is UTF-8 text.
SiteSetting ReadSiteSetting(const std::string& sApplicationFolder);

// The file address of the pages shipped in the application folder: its folder "site",
// "file:///C:/Program%20Files/Glimforge/site/" on Windows.
std::string ShippedSiteAddress(const std::string& sApplicationFolder);

// Why the text cannot be a site address; empty when it can. A site address is a web
// address (http:// or https://) or a file address (file://) that ends in a slash and
// holds no blanks or control characters.
std::string SiteAddressProblem(const std::string& sAddress);

}  // namespace glimforge
