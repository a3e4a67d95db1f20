#include "core/preflight/ContentFileCheck.h"

#include <optional>

#include "core/content/FileNameOnly.h"
#include "core/platform/ReadableFile.h"
#include "core/platform/Text.h"
#include "core/preflight/ReferringFileCheck.h"
#include "core/preflight/RegistrationFindings.h"

namespace glimforge {

namespace {

// Reading the file fails the build as well: a finding says so.
Finding UnreadableFileFinding(const std::string& sPath, const std::string& sReason) {
    const std::string sName = FileNameOnly(sPath);
    return MakeFinding(FindingKind::UnreadableFile, sName, sName, 0,
                       "It cannot be read (" + sReason +
                           "), so building the package fails on it. Put the file back, or "
                           "remove it from the list on page 4.");
}

}  // namespace

bool IsHtmlPageName(const std::string& sFileName) {
    return EndsWithIgnoreCase(sFileName, ".htm") || EndsWithIgnoreCase(sFileName, ".html");
}

void CheckContentFile(const ContentFile& file, const PlannedCopy& planned,
                      const ContentNameIndex& listed, const FindingSink& sink) {
    if (!planned.bytes) {
        sink(UnreadableFileFinding(file.path, planned.unreadable));
        return;
    }
    const std::optional<TextFileKind> referring = ReferringKindOf(FileNameOnly(file.path));
    const bool bRegistration = IsRegistrationChecked(file);
    if (!referring && !bRegistration) {
        return;
    }
    try {
        // One open answers every read of the file.
        const ReadableFile opened(file.path);
        if (referring) {
            CheckReferringFile(file.path, *referring, opened, listed, sink);
        }
        if (bRegistration) {
            if (const std::optional<Finding> registration = RegistrationFinding(file, opened)) {
                sink(*registration);
            }
        }
    } catch (const std::exception& failure) {
        sink(UnreadableFileFinding(file.path, failure.what()));
    }
}

}  // namespace glimforge
