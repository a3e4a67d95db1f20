#include "core/preflight/ContentFileCheck.h"

#include "core/content/FileNameOnly.h"
#include "core/platform/FileSystem.h"
#include "core/platform/ReadableFile.h"
#include "core/platform/Text.h"
#include "core/preflight/ReferringFileCheck.h"
#include "core/preflight/RegistrationFindings.h"

namespace glimforge {

bool IsHtmlPageName(const std::string& sFileName) {
    return EndsWithIgnoreCase(sFileName, ".htm") || EndsWithIgnoreCase(sFileName, ".html");
}

std::optional<std::uintmax_t> CheckContentFile(const ContentFile& file,
                                               const ContentNameIndex& listed,
                                               const FindingSink& sink) {
    try {
        const std::optional<TextFileKind> referring = ReferringKindOf(FileNameOnly(file.path));
        const bool bRegistration = IsRegistrationChecked(file);
        if (!referring && !bRegistration) {
            return RequireFileSize(file.path);
        }
        // One open answers the size and every read of the file.
        const ReadableFile opened(file.path);
        if (referring) {
            CheckReferringFile(file.path, *referring, opened, listed, sink);
        }
        if (bRegistration) {
            if (const std::optional<Finding> registration = RegistrationFinding(file, opened)) {
                sink(*registration);
            }
        }
        return opened.Size();
    } catch (const std::exception& failure) {
        const std::string sName = FileNameOnly(file.path);
        sink(MakeFinding(
            FindingKind::UnreadableFile, sName, sName, 0,
            "It cannot be read (" + std::string(failure.what()) +
                "), so building the package fails on it. Put the file back, or remove it from "
                "the list on page 4."));
        return std::nullopt;
    }
}

}  // namespace glimforge
