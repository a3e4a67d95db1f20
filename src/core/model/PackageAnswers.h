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

// A file of the content list with the mark that File Details gives it.
struct ContentFile {
    std::string path;                // full path, as the open-file dialog gave it
    bool registerAsActiveX = false;  // setup registers it as an ActiveX control/COM component
};

// Every answer of the seven pages. The window collects it from its pages at Finish, the
// answers file holds it, and the generator reads nothing else.
struct PackageAnswers {
    std::string name;                       // page 1, as typed
    std::string packageDirectory;           // page 2, as the destination check left it
    std::vector<std::string> dependencies;  // page 3: ticked names, in the list's order
    std::vector<ContentFile> contentFiles;  // page 4, in the order added
    ScreenEntries screens;                  // page 5
    std::array<bool, 4> closingOptions{};   // page 6: closing options 1 to 4

    // The screen saver's name: the name without the blanks around it, as the package,
    // its files and every message use it. The answer keeps the blanks as typed.
    std::string ScreenSaverName() const;
};

// The paths of the content files, in list order.
std::vector<std::string> ContentPaths(const std::vector<ContentFile>& contentFiles);

}  // namespace glimforge
