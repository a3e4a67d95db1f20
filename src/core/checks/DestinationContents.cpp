#include "core/checks/DestinationContents.h"

#include <algorithm>

#include "core/content/DependencyCatalogue.h"
#include "core/model/PackageFolders.h"
#include "core/platform/Failure.h"
#include "core/platform/FileSystem.h"
#include "core/platform/NativePath.h"
#include "core/platform/TemporaryName.h"
#include "core/platform/Text.h"

namespace glimforge {

namespace {

bool Holds(const std::vector<std::string>& names, const std::string& sName) {
    return std::find(names.begin(), names.end(), sName) != names.end();
}

std::vector<std::string> FilesOf(const FolderListing& listing) {
    std::vector<std::string> files = listing.plainFiles;
    files.insert(files.end(), listing.hiddenFiles.begin(), listing.hiddenFiles.end());
    return files;
}

// Walks a folder the package makes, at every depth and without following a link, telling
// every link in it. It is a leftover when it holds nothing but files of temporary names,
// as a cut run leaves it.
void ReadPackageFolder(const std::string& sFolder, const std::string& sName,
                       DestinationContents& contents) {
    Leftover leftover{sName, {}};
    bool bOnlyLeftovers = true;
    std::vector<std::string> toRead{sName};
    while (!toRead.empty()) {
        const std::string sRelative = toRead.back();
        toRead.pop_back();
        FolderListing listing;
        try {
            listing = ListFolder(JoinPath(sFolder, sRelative));
        } catch (const Failure&) {
            bOnlyLeftovers = false;  // what it holds cannot be seen, so it is not cleared
            continue;
        }
        for (const std::string& sLink : listing.links) {
            contents.links.push_back(JoinPath(sRelative, sLink));
        }
        for (const std::string& sSubfolder : listing.folders) {
            toRead.push_back(JoinPath(sRelative, sSubfolder));
        }
        for (const std::string& sFile : FilesOf(listing)) {
            if (sRelative == sName && IsTemporaryName(sFile)) {
                leftover.files.push_back(sFile);
            } else {
                bOnlyLeftovers = false;
            }
        }
        if (!listing.links.empty() || !listing.folders.empty() || !listing.others.empty()) {
            bOnlyLeftovers = false;
        }
    }
    if (bOnlyLeftovers) {
        contents.leftovers.push_back(std::move(leftover));
    } else {
        contents.packageFolders.push_back(sName);
    }
}

// A folder of copies under a temporary name holds files only; anything else in it is not
// a run's, and the folder is left as any subfolder of the author's.
void ReadTemporaryFolder(const std::string& sFolder, const std::string& sName,
                         DestinationContents& contents) {
    try {
        const FolderListing listing = ListFolder(JoinPath(sFolder, sName));
        if (listing.folders.empty() && listing.links.empty() && listing.others.empty()) {
            contents.leftovers.push_back({sName, FilesOf(listing)});
        }
    } catch (const Failure&) {
    }
}

}  // namespace

DestinationContents ReadDestinationContents(const std::string& sFolder) {
    const FolderListing listing = ListFolder(sFolder);
    DestinationContents contents;
    contents.links = listing.links;
    for (const std::string& sFile : listing.plainFiles) {
        if (IsTemporaryName(sFile)) {
            contents.leftovers.push_back({sFile, {}});
        } else {
            contents.plainFiles.push_back(sFile);
        }
    }
    for (const std::string& sFolderName : {kSupportFolderName, kDependenciesFolderName}) {
        // The system says whether an entry is in the way: on Windows whatever its case.
        std::string sReason;
        if (KindOfEntry(JoinPath(sFolder, sFolderName), sReason) == EntryKind::Missing) {
            continue;
        }
        const std::string sHeld = NameInFolderIgnoringCase(sFolder, sFolderName);
        if (Holds(listing.folders, sHeld)) {
            ReadPackageFolder(sFolder, sHeld, contents);
        } else if (!Holds(listing.plainFiles, sHeld) && !Holds(listing.links, sHeld)) {
            contents.packageFolders.push_back(sHeld);  // a hidden file, say
        }
    }
    for (const std::string& sSubfolder : listing.folders) {
        if (IsTemporaryName(sSubfolder)) {
            ReadTemporaryFolder(sFolder, sSubfolder, contents);
        }
    }
    std::sort(contents.plainFiles.begin(), contents.plainFiles.end());
    std::sort(contents.links.begin(), contents.links.end());
    return contents;
}

std::string RemoveLeftovers(const std::string& sFolder, const std::vector<Leftover>& leftovers) {
    for (const Leftover& leftover : leftovers) {
        const std::string sPath = JoinPath(sFolder, leftover.name);
        for (const std::string& sFile : leftover.files) {
            if (const std::string sReason = RemoveEntry(JoinPath(sPath, sFile)); !sReason.empty()) {
                return Quoted(JoinPath(leftover.name, sFile)) + ": " + sReason;
            }
        }
        if (const std::string sReason = RemoveEntry(sPath); !sReason.empty()) {
            return Quoted(leftover.name) + ": " + sReason;
        }
    }
    return {};
}

std::string LeftoverNames(const std::vector<Leftover>& leftovers) {
    std::vector<std::string> names;
    for (const Leftover& leftover : leftovers) {
        names.push_back(leftover.name);
    }
    return QuotedNames(names, kNamesTold);
}

}  // namespace glimforge
