/*
 * Inspects a typed destination and judges it. InspectDestination trims the blanks, makes the path
 * full, classifies the entry, and lists a folder to tell whether it is empty, holds files or
 * links, or cannot be read. DestinationRefusal turns the state into the author's message, empty
 * for Missing and Empty. CheckDestinationPage wraps that message as page 2's single refusal.
 * MakeDestination adds the could-not-be-created message to the system's failure.
 */
#include "core/checks/DestinationCheck.h"

#include "core/checks/PageChecks.h"
#include "core/platform/Failure.h"
#include "core/platform/FileSystem.h"
#include "core/platform/NativePath.h"
#include "core/platform/Text.h"

namespace glimforge {

namespace {

const std::string kParagraph = "\r\n\r\n";

void ListInto(DestinationInspection& inspection) {
    try {
        // The drive's root first, so that a drive that cannot be read is told as such
        // rather than as a folder that cannot.
        if (const std::string sRoot = DriveRootOf(inspection.path); !sRoot.empty()) {
            // The listing of the root is discarded, because only its Failure matters here.
            ListFolder(sRoot);
        }
        const FolderListing listing = ListFolder(inspection.path);
        inspection.plainFiles = listing.plainFiles;
        // Links outrank plain files, so a folder holding both is HoldsLinks, though plainFiles is
        // still filled.
        if (!listing.links.empty()) {
            inspection.state = DestinationState::HoldsLinks;
        } else {
            inspection.state =
                listing.plainFiles.empty() ? DestinationState::Empty : DestinationState::HoldsFiles;
        }
    } catch (const Failure& failure) {
        // A Failure from either listing makes the folder Unreadable, with the system's description
        // as the reason.
        inspection.state = DestinationState::Unreadable;
        inspection.reason = failure.Description();
    }
}

}  // namespace

// Unreadable counts as existing, because it comes only from an entry found but not listed or
// classified. NotGiven, Missing, NotAFolder and CurrentFolderGone do not count.
bool IsExistingFolder(DestinationState state) {
    return state == DestinationState::Empty || state == DestinationState::HoldsFiles ||
           state == DestinationState::HoldsLinks || state == DestinationState::Unreadable;
}

DestinationInspection InspectDestination(const std::string& sTyped) {
    DestinationInspection inspection;
    inspection.path = TrimSpaces(sTyped);
    // A blank-only entry stays NotGiven with an empty path.
    if (inspection.path.empty()) {
        return inspection;
    }
    // MakeFullPath leaves its reason in the inspection. DestinationRefusal quotes that reason for
    // CurrentFolderGone.
    if (!MakeFullPath(inspection.path, inspection.reason)) {
        inspection.state = DestinationState::CurrentFolderGone;
        return inspection;
    }
    // KindOfEntry may also fill the reason. The Unreadable message quotes it for Unknown.
    switch (KindOfEntry(inspection.path, inspection.reason)) {
        case EntryKind::Missing:
            inspection.state = DestinationState::Missing;
            break;
        case EntryKind::Folder:
            ListInto(inspection);
            break;
        case EntryKind::Other:
            inspection.state = DestinationState::NotAFolder;
            break;
        case EntryKind::Unknown:
            inspection.state = DestinationState::Unreadable;
            break;
    }
    return inspection;
}

void MakeDestination(const std::string& sPath) {
    try {
        MakeDirectory(sPath);
    } catch (const Failure& failure) {
        // The system's error number passes through unchanged, with the could-not-be-created
        // message placed before the system's description.
        throw Failure(DestinationNotCreatedMessage(sPath) + "\r\n" + failure.Description(),
                      failure.Number());
    }
}

std::string DestinationMissingQuestion(const std::string& sPath) {
    return sPath + kParagraph + "This directory doesn't exist.  Do you want to create it?";
}

std::string DestinationNotCreatedMessage(const std::string& sPath) {
    return sPath + kParagraph + "The destination directory could not be created.";
}

// Missing passes because the folder can still be made. The window's question about making it comes
// separately.
std::string DestinationRefusal(const DestinationInspection& inspection) {
    switch (inspection.state) {
        case DestinationState::Missing:
        case DestinationState::Empty:
            return {};
        case DestinationState::NotGiven:
            return "No destination is given.  Type the folder in which the wizard is to place the "
                   "setup files, "
                   "or pick one in the list of folders.";
        case DestinationState::HoldsFiles:
            return inspection.path + kParagraph +
                   "The destination directory already contains files.  Setup wizard requires an "
                   "empty directory to create the distribution program.  Please remove all files "
                   "from this directory or select a new directory.";
        case DestinationState::HoldsLinks:
            return inspection.path + kParagraph +
                   "The destination directory holds symbolic links, which could lead the setup "
                   "files out of it.  "
                   "Please remove the links from this directory or select a new directory.";
        case DestinationState::NotAFolder:
            return inspection.path + kParagraph +
                   "This is a file, not a directory.  Please select a directory for the setup "
                   "files.";
        case DestinationState::CurrentFolderGone:
            return inspection.path + kParagraph +
                   "The destination is a relative path, but the current folder " +
                   "from which it is taken cannot be found: " + inspection.reason +
                   ".  Please give the destination as a full path.";
        case DestinationState::Unreadable:
            return inspection.path + kParagraph +
                   "This directory exists but cannot be read: " + inspection.reason +
                   ".  Please make it readable or select another directory.";
    }
    // This is reached only by a value outside the listed states.
    return {};
}

std::string PackageDirectoryOf(const DestinationInspection& inspection) {
    return WithTrailingSeparator(inspection.path);
}

std::vector<Refusal> CheckDestinationPage(const DestinationInspection& destination) {
    std::string sRefusal = DestinationRefusal(destination);
    if (sRefusal.empty()) {
        return {};
    }
    // A page-2 refusal is always a single DestinationUnfit carrying the full message.
    return {{MessageId::DestinationRefused, RefusalRule::DestinationUnfit, std::move(sRefusal)}};
}

}  // namespace glimforge
