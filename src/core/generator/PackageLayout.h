#pragma once

#include <initializer_list>
#include <string>
#include <vector>

namespace glimforge {

// Where a package comes from and what it holds: every name of the package directory
// and every template of the application folder is formed here, and each step of
// the generation run asks for the paths it reads and writes.
class PackageLayout {
public:
    // The package directory without its surrounding blanks; the screen saver name as
    // PackageAnswers::ScreenSaverName gives it.
    PackageLayout(std::string sApplicationFolder, std::string sPackageDirectory, std::string sName);

    struct KitFile {
        std::string source;  // the template in the application folder
        std::string target;  // its copy in the package
    };

    const std::string& Name() const { return m_sName; }
    const std::string& PackageDirectory() const { return m_sPackageDirectory; }

    // The screen saver host: its template, and its copy named after the screen saver.
    std::string HostTemplate() const;
    std::string HostCopy() const;
    std::string HostFileName() const;       // name.sc_, as the setup list names the copy
    std::string InstalledFileName() const;  // name.scr, as setup installs it

    // The nine files of the setup kit, in their fixed order.
    std::vector<KitFile> SetupKit() const;
    std::string SetupList() const;
    std::string SetupProgram() const;
    // The manifest of every file of the package, which the setup program checks.
    std::string Manifest() const;

    // The support folder, a content file's copy in it (and the copy's name), and the
    // settings file.
    std::string SupportFolder() const;
    std::string ContentCopy(const std::string& sContentPath) const;
    static std::string ContentCopyName(const std::string& sContentPath);
    std::string SettingsFile() const;
    // A file of that name in the support folder.
    std::string SupportFile(const std::string& sName) const;

    // The dependency catalogue of the application folder with the files beside it, and
    // the package's dependencies folder with its own catalogue.
    std::string DependencyCatalogue() const;
    std::string DependencySource(const std::string& sFileName) const;
    std::string DependenciesFolder() const;
    std::string DependencyCopy(const std::string& sFileName) const;
    std::string PackageCatalogue() const;

private:
    std::string m_sApplicationFolder;
    std::string m_sPackageDirectory;
    std::string m_sName;
};

// The package directory (ending in a separator) followed by the names, joined by
// separators. A name that could lead out of the package directory is a Failure.
std::string PathInPackage(const std::string& sPackageDirectory,
                          std::initializer_list<std::string> names);

}  // namespace glimforge
