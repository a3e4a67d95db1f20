#pragma once

#include <array>
#include <string>
#include <vector>

namespace glimforge {

// The page-5 entries, as typed.
struct ScreenEntries {
    std::string startup;
    std::string preview;
    std::string about;
    std::string properties;
    std::string help;
    std::string aboutWidth = "390";
    std::string aboutHeight = "290";
    std::string propertiesWidth = "390";
    std::string propertiesHeight = "130";
};

// A content file of page 4 with its File Details mark.
struct ContentFile {
    std::string path;                // full path as the dialog gave it
    bool registerAsActiveX = false;  // the File Details mark
};

// Everything the author answered, collected from the wizard's controls at Finish.
struct PackageAnswers {
    std::string name;                       // page 1, as typed
    std::string packageDirectory;           // page 2, as the destination check left it
    std::vector<std::string> dependencies;  // page 3: ticked names, in the list's order
    std::vector<std::string> contentFiles;  // page 4: full paths, in the order added
    ScreenEntries screens;                  // page 5
    std::array<bool, 4> closingOptions{};   // page 6: closing options 1 to 4
};

}  // namespace glimforge
