/*
 * Decides whether page 5's startup entry can start the screen saver: either it is a web address or
 * it names one of the listed content files.
 */
#include "core/checks/StartupEntry.h"

#include <algorithm>

#include "core/content/FileNameOnly.h"
#include "core/platform/Text.h"

namespace glimforge {

std::string StartupEntryProblem(const std::string& sEntry,
                                const std::vector<std::string>& contentFiles) {
    // A web address is looked up in no list.
    const bool bIsUrl = sEntry.find("://") != std::string::npos;
    if (bIsUrl ||
        std::any_of(contentFiles.begin(), contentFiles.end(), [&](const std::string& sFile) {
            // Only each content path's file name is compared, ignoring letter case.
            return EqualsIgnoreCase(FileNameOnly(sFile), sEntry);
        })) {
        return {};
    }
    return "The startup file/url field must contain a filename from the list of files within your "
           "screen saver or it must contain a valid URL.";
}

}  // namespace glimforge
