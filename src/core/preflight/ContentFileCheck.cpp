/*
 * Produces the findings for one listed content file. CheckContentFile first reports a file its
 * plan could not read. For .htm and .html pages it decodes the page and turns the page's
 * references into findings through ReferenceFindings. For files that IsRegistrationChecked
 * selects, it adds any registration finding. Both checks share one ReadableFile, and an exception
 * thrown while opening or reading becomes an UnreadableFile finding instead of escaping.
 */
#include "core/preflight/ContentFileCheck.h"

#include <optional>
#include <utility>

#include "core/content/FileNameOnly.h"
#include "core/platform/ReadableFile.h"
#include "core/platform/Text.h"
#include "core/preflight/PageDecoding.h"
#include "core/preflight/PageReferences.h"
#include "core/preflight/ReferenceFindings.h"
#include "core/preflight/RegistrationFindings.h"

namespace glimforge {

namespace {

void AddPageFindings(const std::string& sPath, const ReadableFile& opened,
                     const ContentNameIndex& listed, std::vector<Finding>& findings) {
    // The whole file is read in one call. A page that fails to decode gets a single BrokenPage
    // finding, and its references go unchecked.
    const DecodedPage page = DecodePage(opened.Read(0, static_cast<size_t>(opened.Size())));
    if (!page.problem.empty()) {
        const std::string sName = FileNameOnly(sPath);
        findings.push_back(MakeFinding(FindingKind::BrokenPage, sName, sName, 0, page.problem));
        return;
    }
    const std::vector<Finding> found =
        ReferenceFindings(sPath, ReferencesInPage(page.text), listed);
    findings.insert(findings.end(), found.begin(), found.end());
}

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
    // The suffix test ignores letter case, so "INDEX.HTM" counts as a page.
    return EndsWithIgnoreCase(sFileName, ".htm") || EndsWithIgnoreCase(sFileName, ".html");
}

ContentFileCheck CheckContentFile(const ContentFile& file, const PlannedCopy& planned,
                                  const ContentNameIndex& listed) {
    ContentFileCheck check;
    std::vector<Finding>& findings = check.findings;
    // When the plan holds no bytes, the plan's own unreadable text is given as the reason.
    if (!planned.bytes) {
        findings.push_back(UnreadableFileFinding(file.path, planned.unreadable));
        return check;
    }
    const bool bPage = IsHtmlPageName(FileNameOnly(file.path));
    const bool bRegistration = IsRegistrationChecked(file);
    // A file that is neither a page nor registration-checked has nothing to check, so it is never
    // opened.
    if (!bPage && !bRegistration) {
        return check;
    }
    try {
        // One open answers every read of the file.
        const ReadableFile opened(file.path);
        if (bPage) {
            AddPageFindings(file.path, opened, listed, findings);
        }
        if (bRegistration) {
            if (const std::optional<Finding> registration = RegistrationFinding(file, opened)) {
                findings.push_back(*registration);
            }
        }
    } catch (const std::exception& failure) {
        findings.push_back(UnreadableFileFinding(file.path, failure.what()));
    }
    return check;
}

}  // namespace glimforge
