#include "core/content/FileNameOnly.h"

namespace glimforge {

std::string FileNameOnly(const std::string& sFilePathName) {
#ifdef _WIN32
    const char* separators = "\\";
#else
    // Paths here come from this platform's dialogs with '/', while names and
    // paths written the Windows way still split at the backslash.
    const char* separators = "\\/";
#endif
    const auto last = sFilePathName.find_last_of(separators);
    return last == std::string::npos ? sFilePathName : sFilePathName.substr(last + 1);
}

}  // namespace glimforge
