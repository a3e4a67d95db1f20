/*
 * Derives plain values from the answers: the name without the blanks around it, and the content
 * list's paths without their ActiveX marks.
 */
#include "core/model/PackageAnswers.h"

#include "core/platform/Text.h"

namespace glimforge {

std::string PackageAnswers::ScreenSaverName() const {
    return TrimSpaces(name);
}

std::vector<std::string> ContentPaths(const std::vector<ContentFile>& contentFiles) {
    std::vector<std::string> paths;
    paths.reserve(contentFiles.size());
    for (const ContentFile& file : contentFiles) {
        paths.push_back(file.path);
    }
    return paths;
}

}  // namespace glimforge
