/*
 * Claims the package directory just before anything is written into it. It takes a FolderLock and
 * then inspects the folder again, so a folder that changed after page 2's check is caught. Another
 * run holding the lock comes first, then a folder that is no longer Empty, then a lock that could
 * not be taken. Only an Empty folder goes on, and what a cut-off run left there is removed; the
 * returned claim keeps the lock and a note in sCleared of what was cleared.
 */
#include "core/checks/DestinationClaim.h"

#include "core/checks/DestinationCheck.h"
#include "core/platform/Failure.h"
#include "core/platform/Text.h"

namespace glimforge {

namespace {

const std::string kParagraph = "\r\n\r\n";

std::string ChangedMessage(const DestinationInspection& inspection) {
    std::string sNow;
    // A missing folder and one that now holds files get their own wording. Any other state reuses
    // DestinationRefusal.
    if (inspection.state == DestinationState::Missing) {
        sNow = "It no longer exists.  Select the directory again.";
    } else if (inspection.state == DestinationState::HoldsFiles &&
               !inspection.contents.plainFiles.empty()) {
        sNow = "It now holds files: " + ListedNames(inspection.contents.plainFiles, kNamesTold) +
               ".  Please remove them from this directory or select a new directory.";
    } else {
        sNow = DestinationRefusal(inspection);
        const std::string sPathFirst = inspection.path + kParagraph;  // named once is enough
        // The reused refusal starts with the path and a paragraph break. Since this message
        // already names the path first, the repeat is cut.
        if (sNow.compare(0, sPathFirst.size(), sPathFirst) == 0) {
            sNow.erase(0, sPathFirst.size());
        }
    }
    return inspection.path + kParagraph +
           "The destination directory has changed since it was checked, so nothing was written "
           "into it." +
           kParagraph + sNow;
}

}  // namespace

DestinationClaim ClaimDestination(const std::string& sPackageDirectory) {
    DestinationClaim claim;
    std::string sReason;
    // The outcome is judged only after the inspection, so every refusal can name the full path the
    // inspection found.
    const FolderLock::Outcome outcome = claim.lock.Take(sPackageDirectory, sReason);
    const DestinationInspection inspection = InspectDestination(sPackageDirectory);
    if (outcome == FolderLock::Outcome::HeldElsewhere) {
        throw Failure(inspection.path + kParagraph +
                      "Another run of the setup wizard is writing a package into this directory "
                      "now, so nothing was written into it.  Please select a new directory for "
                      "this package.");
    }
    // The lock failure is checked after this, so a folder that changed is reported as changed
    // rather than as unlockable.
    if (inspection.state != DestinationState::Empty) {
        throw Failure(ChangedMessage(inspection));
    }
    if (outcome == FolderLock::Outcome::Failed) {
        throw Failure(inspection.path + kParagraph +
                      "The destination directory cannot be held for this run: " + sReason +
                      ".  Nothing was written into it.");
    }
    const std::vector<Leftover>& leftovers = inspection.contents.leftovers;
    if (!leftovers.empty()) {
        // RemoveLeftovers returns an empty string when everything was removed.
        if (const std::string sProblem = RemoveLeftovers(inspection.path, leftovers);
            !sProblem.empty()) {
            throw Failure(inspection.path + kParagraph +
                          "What a run of the setup wizard leaves behind when it is cut off "
                          "cannot be removed from this directory: " +
                          sProblem + ".  Please remove it yourself.  Nothing was written into it.");
        }
        // sCleared stays empty when no leftovers were found, and otherwise tells the author which
        // ones were removed.
        claim.sCleared = inspection.path + kParagraph +
                         "The setup wizard has removed what a run of it leaves behind in this "
                         "directory when it is cut off: " +
                         LeftoverNames(leftovers) + ".";
    }
    return claim;
}

}  // namespace glimforge
