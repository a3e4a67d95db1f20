/*
 * Splits the open-file dialog's answer into full paths. Without a NUL the answer is one path;
 * otherwise the text before the first NUL is the folder, and each later name is joined to it.
 */
#include "core/content/DialogResult.h"

#include "gui/seams/SharedUtilities.h"

namespace glimforge {

std::vector<std::string> PathsFromDialogResult(const std::string& sResult) {
    std::vector<std::string> paths;
    const size_t iFirstNul = sResult.find('\0');
    if (iFirstNul == std::string::npos) {
        if (!SharedUtilities::IsBlank(sResult)) {
            paths.push_back(sResult);
        }
        return paths;
    }
    const std::string sDirectory = sResult.substr(0, iFirstNul);
    size_t iStart = iFirstNul + 1;
    // The <= lets a last name with no NUL after it be read. For example, folder C:\d, then names a
    // and b, then a trailing NUL, give C:\d\a and C:\d\b.
    while (iStart <= sResult.size()) {
        size_t iEnd = sResult.find('\0', iStart);
        if (iEnd == std::string::npos) {
            iEnd = sResult.size();
        }
        const std::string sName = sResult.substr(iStart, iEnd - iStart);
        if (!SharedUtilities::IsBlank(sName)) {
            paths.push_back(sDirectory + '\\' + sName);
        }
        iStart = iEnd + 1;
    }
    return paths;
}

}  // namespace glimforge
