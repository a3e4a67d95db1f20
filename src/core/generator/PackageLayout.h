#pragma once

#include <initializer_list>
#include <string>

namespace glimforge {

// Folders of the application folder.
inline const std::string kSetupKitFolder = "setupkit";
inline const std::string kDependenciesFolder = "dependencies";

// Entries of the package directory.
inline const std::string kHostTemplate = "Glimvane.sss";
inline const std::string kHostExtension = ".sc_";
inline const std::string kSetupListName = "Setup.lst";
inline const std::string kSupportFolder = "support";
inline const std::string kSettingsExtension = ".ini";
inline const std::string kCatalogueName = "dependencies.txt";

// The package directory (ending in a separator) followed by the names, joined by
// separators. A name that could lead out of the package directory is a Failure.
std::string PathInPackage(const std::string& sPackageDirectory, std::initializer_list<std::string> names);

}  // namespace glimforge
