#pragma once

#include <string>

namespace glimforge {

// The maker's shared services. The window side gives the real one, which hands
// documents to the user's browser; tests give one that records what was opened.
class SharedUtilities {
public:
    virtual ~SharedUtilities() = default;

    // Shows a local HTML file (full path) or a web address in the browser and
    // returns; a failure is reported to the user here, never to the caller.
    virtual void OpenDocument(const std::string& sDocument) = 0;

    // True when the text holds no characters at all.
    static bool IsBlank(const std::string& sText) { return sText.empty(); }
};

}  // namespace glimforge
