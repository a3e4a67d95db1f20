#pragma once

#include <string>
#include <vector>

namespace glimforge {

// What a run of the setup wizard that was cut off left behind: an entry under a temporary
// name, or a folder the package makes that holds nothing but such entries. Its files (by
// name, inside it) go first, then the entry itself.
struct Leftover {
    std::string name;                // at the top of the destination
    std::vector<std::string> files;  // of a folder, each as the folder holds it
};

// Every entry of a destination folder that a run would meet, each named as the folder
// holds it: at its top, and at any depth in the folders that the package makes itself.
// Subfolders of other names, hidden and system files are the author's and do not count.
struct DestinationContents {
    std::vector<std::string> plainFiles;      // at its top, a cut run's aside
    std::vector<std::string> links;           // at its top and inside the package's folders
    std::vector<std::string> packageFolders;  // entries in the way of a folder the run makes
    std::vector<Leftover> leftovers;

    // True when nothing in it stands in a run's way; leftovers may be there.
    bool TakesAPackage() const {
        return plainFiles.empty() && links.empty() && packageFolders.empty();
    }
};

// A Failure with the system's reason when the folder itself cannot be listed.
DestinationContents ReadDestinationContents(const std::string& sFolder);

// Removes the leftovers, each one's files first; answers the first that cannot go, with
// the system's reason ("\"support\": Directory not empty"), empty when all went. Only
// while the run's hold on the destination keeps every other run out of it.
std::string RemoveLeftovers(const std::string& sFolder, const std::vector<Leftover>& leftovers);

// How many names of a kind a message about the destination gives before it counts the rest.
constexpr std::size_t kNamesTold = 5;

// The names of the leftovers, quoted, for a message.
std::string LeftoverNames(const std::vector<Leftover>& leftovers);

}  // namespace glimforge
