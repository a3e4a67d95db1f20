#pragma once

#include <string>
#include <vector>

namespace glimforge {

// A file a style sheet names, and where in the style text its name starts.
struct StyleReference {
    std::string text;
    size_t offset;
};

// The files that CSS text names, in order: every url(...), quoted or not, and the
// string of an @import. Comments and other strings are passed over.
std::vector<StyleReference> ReferencesInStyle(const std::string& sCss);

}  // namespace glimforge
