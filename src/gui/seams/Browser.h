#pragma once

#include <string>

namespace glimforge {

// The user's web browser, which shows the help page and the maker's site: OpenDocument is
// the maker's shared services' own operation for it. The program gives the real one; tests
// give one that records what was opened.
class Browser {
public:
    virtual ~Browser() = default;

    // Shows a local HTML file (full path) or a web address in the browser and
    // returns; a failure is reported to the user here, never to the caller.
    virtual void OpenDocument(const std::string& sDocument) = 0;
};

}  // namespace glimforge
