#include "core/preflight/ContentFileCheck.h"

#include <filesystem>
#include <optional>
#include <system_error>
#include <utility>

#include "core/content/FileNameOnly.h"
#include "core/platform/Failure.h"
#include "core/platform/FileSystem.h"
#include "core/platform/NativePath.h"
#include "core/platform/Text.h"
#include "core/preflight/PageDecoding.h"
#include "core/preflight/PageReferences.h"
#include "core/preflight/ReferenceFindings.h"
#include "core/preflight/RegistrationFindings.h"

namespace glimforge {

namespace {

// The copy fails where the system cannot tell the file's size: a missing file, a folder.
std::uintmax_t RequireFileSize(const std::string& sPath) {
    std::error_code error;
    const std::uintmax_t iBytes = std::filesystem::file_size(ToNativePath(sPath), error);
    if (error) {
        throw Failure(error.message(), error.value());
    }
    return iBytes;
}

void AddPageFindings(const std::string& sPath, const ContentNameIndex& listed,
                     std::vector<Finding>& findings) {
    std::string bytes;
    const std::string sProblem = ReadWholeFile(sPath, bytes);
    if (!sProblem.empty()) {
        throw Failure(sProblem);
    }
    const DecodedPage page = DecodePage(std::move(bytes));
    if (!page.problem.empty()) {
        const std::string sName = FileNameOnly(sPath);
        findings.push_back(MakeFinding(FindingKind::BrokenPage, sName, sName, 0, page.problem));
        return;
    }
    const std::vector<Finding> found =
        ReferenceFindings(sPath, ReferencesInPage(page.text), listed);
    findings.insert(findings.end(), found.begin(), found.end());
}

}  // namespace

bool IsHtmlPageName(const std::string& sFileName) {
    return EndsWithIgnoreCase(sFileName, ".htm") || EndsWithIgnoreCase(sFileName, ".html");
}

ContentFileCheck CheckContentFile(const ContentFile& file, const ContentNameIndex& listed) {
    ContentFileCheck check;
    std::vector<Finding>& findings = check.findings;
    try {
        check.bytes = RequireFileSize(file.path);
        if (IsHtmlPageName(FileNameOnly(file.path))) {
            AddPageFindings(file.path, listed, findings);
        }
        if (const std::optional<Finding> registration = RegistrationFinding(file)) {
            findings.push_back(*registration);
        }
    } catch (const std::exception& failure) {
        check.bytes.reset();
        const std::string sName = FileNameOnly(file.path);
        findings.push_back(MakeFinding(
            FindingKind::UnreadableFile, sName, sName, 0,
            "It cannot be read (" + std::string(failure.what()) +
                "), so building the package fails on it. Put the file back, or remove it from "
                "the list on page 4."));
    }
    return check;
}

}  // namespace glimforge
