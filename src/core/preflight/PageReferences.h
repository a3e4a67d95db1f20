#pragma once

#include <string>
#include <vector>

namespace glimforge {

// A file or address that a page refers to, as the page writes it (character
// references decoded), and the line it stands on.
struct PageReference {
    std::string text;
    unsigned line;
};

// Every reference of the UTF-8 page, in the order of the page, parsed as browsers parse
// HTML: the src, href, background, data, poster, lowsrc, dynsrc, codebase and srcset
// attributes of any element, <param> values that name files, the address of a
// <meta http-equiv="refresh">, and url(...) and @import in style attributes and
// <style> blocks. Nothing inside comments and scripts counts.
std::vector<PageReference> ReferencesInPage(const std::string& sHtml);

}  // namespace glimforge
