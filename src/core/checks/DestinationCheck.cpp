#include "core/checks/DestinationCheck.h"

#include "core/checks/PageChecks.h"
#include "core/platform/Failure.h"
#include "core/platform/FileSystem.h"
#include "core/platform/FolderWriteProbe.h"
#include "core/platform/NativePath.h"
#include "core/platform/Text.h"

namespace glimforge {

namespace {

const std::string kParagraph = "\r\n\r\n";

std::string KindNamed(const char* sOne, const char* sMany, const std::vector<std::string>& names) {
    return (names.size() == 1 ? sOne : sMany) + QuotedNames(names, kNamesTold);
}

// Names what the folder holds that stands in a run's way, and what a cut run left, which
// the run that writes the package removes itself.
std::string ContentsTold(const DestinationContents& contents) {
    std::vector<std::string> parts;
    if (!contents.plainFiles.empty()) {
        parts.push_back(KindNamed("the file ", "the files ", contents.plainFiles));
    }
    if (!contents.packageFolders.empty()) {
        parts.push_back(KindNamed("the folder ", "the folders ", contents.packageFolders) +
                        ", whose name the package takes for a folder of its own");
    }
    if (!contents.links.empty()) {
        parts.push_back(KindNamed("the symbolic link ", "the symbolic links ", contents.links));
    }
    std::string sTold;
    for (const std::string& sPart : parts) {
        sTold += (sTold.empty() ? kParagraph + "It holds " : "; ") + sPart;
    }
    if (!sTold.empty()) {
        sTold += ".";
    }
    if (!contents.leftovers.empty()) {
        sTold += kParagraph + "It also holds what a run of the setup wizard leaves behind when it is " +
                 "cut off: " + LeftoverNames(contents.leftovers) +
                 ".  The setup wizard removes these itself when it writes the package.";
    }
    return sTold;
}

void ListInto(DestinationInspection& inspection) {
    try {
        // The drive's root first, so that a drive that cannot be read is told as such
        // rather than as a folder that cannot.
        if (const std::string sRoot = DriveRootOf(inspection.path); !sRoot.empty()) {
            ListFolder(sRoot);
        }
        inspection.contents = ReadDestinationContents(inspection.path);
        const DestinationContents& contents = inspection.contents;
        if (!contents.links.empty()) {
            inspection.state = DestinationState::HoldsLinks;
        } else if (!contents.TakesAPackage()) {
            inspection.state = DestinationState::HoldsFiles;
        } else {
            // Found now rather than as a failure of every step at Finish.
            inspection.reason = WriteProblemIn(inspection.path);
            inspection.state = inspection.reason.empty() ? DestinationState::Empty
                                                         : DestinationState::NotWritable;
        }
    } catch (const Failure& failure) {
        inspection.state = DestinationState::Unreadable;
        inspection.reason = failure.Description();
    }
}

}  // namespace

bool IsExistingFolder(DestinationState state) {
    return state == DestinationState::Empty || state == DestinationState::HoldsFiles ||
           state == DestinationState::HoldsLinks || state == DestinationState::Unreadable ||
           state == DestinationState::NotWritable;
}

DestinationInspection InspectDestination(const std::string& sTyped,
                                         const std::string& sBaseFolder) {
    DestinationInspection inspection;
    inspection.path = TrimSpaces(sTyped);
    if (inspection.path.empty()) {
        return inspection;
    }
    if (!sBaseFolder.empty()) {
        inspection.path = PathFrom(sBaseFolder, inspection.path);
    }
    if (!MakeFullPath(inspection.path, inspection.reason)) {
        inspection.state = DestinationState::CurrentFolderGone;
        return inspection;
    }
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
            if (inspection.contents.plainFiles.empty()) {
                return inspection.path + kParagraph +
                       "The destination directory already holds an entry of a name that the "
                       "package takes for a folder of its own.  Please remove it from this "
                       "directory or select a new directory." +
                       ContentsTold(inspection.contents);
            }
            return inspection.path + kParagraph +
                   "The destination directory already contains files.  Setup wizard requires an "
                   "empty directory to create the distribution program.  Please remove all files "
                   "from this directory or select a new directory." +
                   ContentsTold(inspection.contents);
        case DestinationState::HoldsLinks:
            return inspection.path + kParagraph +
                   "The destination directory holds symbolic links, which could lead the setup "
                   "files out of it.  "
                   "Please remove the links from this directory or select a new directory." +
                   ContentsTold(inspection.contents);
        case DestinationState::NotAFolder:
            return inspection.path + kParagraph +
                   "This is a file, not a directory.  Please select a directory for the setup "
                   "files.";
        case DestinationState::CurrentFolderGone:
            return inspection.path + kParagraph +
                   "The destination is a relative path, but the current folder " +
                   "from which it is taken cannot be found: " + inspection.reason +
                   ".  Please give the destination as a full path.";
        case DestinationState::NotWritable:
            return inspection.path + kParagraph +
                   "The setup wizard cannot write into this directory: " + inspection.reason +
                   ".  Please select a directory in which you may create files, or get the "
                   "right to write into this one.";
        case DestinationState::Unreadable:
            return inspection.path + kParagraph +
                   "This directory exists but cannot be read: " + inspection.reason +
                   ".  Please make it readable or select another directory.";
    }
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
    return {{MessageId::DestinationRefused, RefusalRule::DestinationUnfit, std::move(sRefusal)}};
}

}  // namespace glimforge
