#pragma once

#include <string>
#include <vector>

#include "support/TempFolder.h"

namespace glimforge::test {

// The ten setup kit templates, host first.
extern const std::vector<std::string> kSetupKitTemplates;

// An application folder in a temporary folder: each setup kit template holds its
// own name, the dependency catalogue is empty, and the help page exists.
class AppFolderFixture {
public:
    AppFolderFixture();
    const std::string& Path() const { return m_folder.Path(); }
    std::string SetupKitFile(const std::string& sName) const;
    std::string operator/(const std::string& sName) const { return m_folder / sName; }

private:
    TempFolder m_folder;
};

}  // namespace glimforge::test
