#pragma once

#include <string>
#include <vector>

namespace glimforge {

// What a destination typed on page 2 (or given to --build) is, as the destination check
// finds it. Page 2's check (CheckDestinationPage) judges it; the window asks its questions
// around that and the build without a window refuses around it, so both judge a folder alike.
enum class DestinationState {
    NotGiven,    // nothing but blanks was given
    Missing,     // nothing of that name: it can be made
    Empty,       // an existing folder without plain files or symbolic links
    HoldsFiles,  // an existing folder with plain files
    HoldsLinks,  // an existing folder with symbolic links, which a write could follow out of it
    NotAFolder,  // a file of that name
    Unreadable,  // there, but it cannot be listed
    CurrentFolderGone,  // relative, and the current folder it is taken from cannot be found
};

// True for a state in which the destination is an existing folder.
bool IsExistingFolder(DestinationState state);

struct DestinationInspection {
    DestinationState state = DestinationState::NotGiven;
    std::string path;                     // full path, without the blanks around it
    std::vector<std::string> plainFiles;  // the plain files the folder holds
    std::string reason;                   // the system's reason when it cannot be read
};

// Inspects the destination without its leading and trailing blanks; a relative one is
// taken from the current folder. Changes nothing on disk.
DestinationInspection InspectDestination(const std::string& sTyped);

// Makes the missing destination, one level. A Failure with the could-not-be-created
// message and the system's reason when it cannot.
void MakeDestination(const std::string& sPath);

// What the check tells the author, line breaks as CR LF.
std::string DestinationMissingQuestion(const std::string& sPath);
std::string DestinationNotCreatedMessage(const std::string& sPath);

// Why the inspected destination cannot take a package; empty when it can (empty or missing).
std::string DestinationRefusal(const DestinationInspection& inspection);

// The package directory: the path with a separator at its end.
std::string PackageDirectoryOf(const DestinationInspection& inspection);

}  // namespace glimforge
