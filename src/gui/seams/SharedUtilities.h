#pragma once

#include <string>

namespace glimforge {

// The maker's shared services as the windows use them: showing a document in the
// browser. The program gives the real one; tests give one that records what was opened.
class SharedUtilities {
public:
    virtual ~SharedUtilities() = default;

    // Shows a local HTML file (full path) or a web address in the browser and
    // returns; a failure is reported to the user here, never to the caller.
    virtual void OpenDocument(const std::string& sDocument) = 0;
};

}  // namespace glimforge
