/*
 * Turns the application folder, the package directory and the package's name into every source and
 * target path that the generation steps use. Sources are joined under the application folder. Most
 * targets go through PathInPackage, which rejects a bad name, so a bad package or content file
 * name surfaces as a Failure when its path is asked for. The setup kit's names come from a fixed
 * table.
 */
#include "core/generator/PackageLayout.h"

#include "core/content/DependencyCatalogue.h"
#include "core/content/FileNameOnly.h"
#include "core/model/PackageFolders.h"
#include "core/platform/Failure.h"
#include "core/platform/NativePath.h"
#include "core/platform/Text.h"

namespace glimforge {

namespace {

const std::string kSetupKitFolder = "setupkit";
const std::string kHostTemplate = "Glimvane.sss";
const std::string kSetupListName = "Setup.lst";
const std::string kSetupProgramName = "Setup.exe";
const std::string kManifestName = "Package.manifest";

struct KitName {
    const char* templateName;
    const char* packageName;
};

// The setup kit: its templates, their order and their names in the package are fixed.
// The runtime's template is not "glimvane.sss": beside the host's "Glimvane.sss" that
// would be one file where names ignore case, as on Windows.
constexpr KitName kSetupKit[] = {
    {"AsycFilt.sss", "AsycFilt.dl_"}, {"MSVBVM50.sss", "MSVBVM50.dl_"},
    {"Setup.xxx", "Setup.exe"},       {"Setup.sss", "Setup.lst"},
    {"Setup1.xxx", "Setup1.ex_"},     {"St5unst.xxx", "St5unst.ex_"},
    {"VB5StKit.sss", "VB5StKit.dl_"}, {"GlimvaneRuntime.sss", "glimvane.dl_"},
    {"qmkinetx.sss", "qmkinetx.oc_"},
};

// A name joined to a folder of the package must stay inside it.
void RequireNameInPackage(const std::string& sName) {
    if (!IsSingleName(sName)) {
        throw Failure("\"" + sName +
                      "\" cannot be a file name in the package: a name must not be empty, "
                      "\".\" or \"..\", nor hold a folder separator. Choose another name.");
    }
}

}  // namespace

// Only the package directory passes through TrimSpaces; the application folder and the name are
// kept as given.
PackageLayout::PackageLayout(std::string sApplicationFolder, std::string sPackageDirectory,
                             std::string sName)
    : m_sApplicationFolder(std::move(sApplicationFolder)),
      m_sPackageDirectory(TrimSpaces(sPackageDirectory)),
      m_sName(std::move(sName)) {}

std::string PackageLayout::HostTemplate() const {
    return JoinPath(JoinPath(m_sApplicationFolder, kSetupKitFolder), kHostTemplate);
}

std::string PackageLayout::HostCopy() const {
    return PathInPackage(m_sPackageDirectory, {HostFileName()});
}

std::string PackageLayout::HostFileName() const {
    // Built from the name unchecked; HostCopy checks it through PathInPackage, so "A" gives
    // "A.sc_", while a name holding a separator fails there.
    return m_sName + ".sc_";
}

std::string PackageLayout::InstalledFileName() const {
    return m_sName + ".scr";
}

std::vector<PackageLayout::KitFile> PackageLayout::SetupKit() const {
    std::vector<KitFile> files;
    // Sources lie in the application's setupkit folder; each target is the kit name appended
    // straight to the package directory, as PathInPackage does with its first name.
    for (const KitName& name : kSetupKit) {
        files.push_back(
            {JoinPath(JoinPath(m_sApplicationFolder, kSetupKitFolder), name.templateName),
             m_sPackageDirectory + name.packageName});
    }
    return files;
}

std::string PackageLayout::SetupList() const {
    return PathInPackage(m_sPackageDirectory, {kSetupListName});
}

std::string PackageLayout::SetupProgram() const {
    return PathInPackage(m_sPackageDirectory, {kSetupProgramName});
}

std::string PackageLayout::Manifest() const {
    return PathInPackage(m_sPackageDirectory, {kManifestName});
}

std::string PackageLayout::SupportFolder() const {
    return PathInPackage(m_sPackageDirectory, {kSupportFolderName});
}

std::string PackageLayout::ContentCopy(const std::string& sContentPath) const {
    // Keeps only the file name of the content path, so two content files of one name in different
    // folders map to the same copy.
    return SupportFile(FileNameOnly(sContentPath));
}

std::string PackageLayout::ContentCopyName(const std::string& sContentPath) {
    // Static, needing no package: it answers the bare name, checked by the same rule PathInPackage
    // applies, and throws a Failure on a bad one.
    std::string sName = FileNameOnly(sContentPath);
    RequireNameInPackage(sName);
    return sName;
}

std::string PackageLayout::SettingsFile() const {
    return SupportFile(m_sName + ".ini");
}

std::string PackageLayout::SupportFile(const std::string& sName) const {
    return PathInPackage(m_sPackageDirectory, {kSupportFolderName, sName});
}

std::string PackageLayout::DependencyCatalogue() const {
    return DependencyCataloguePath(m_sApplicationFolder);
}

std::string PackageLayout::DependencySource(const std::string& sFileName) const {
    return JoinPath(DependencyFolder(m_sApplicationFolder), sFileName);
}

std::string PackageLayout::DependenciesFolder() const {
    return PathInPackage(m_sPackageDirectory, {kDependenciesFolderName});
}

std::string PackageLayout::DependencyCopy(const std::string& sFileName) const {
    return PathInPackage(m_sPackageDirectory, {kDependenciesFolderName, sFileName});
}

std::string PackageLayout::PackageCatalogue() const {
    return PathInPackage(m_sPackageDirectory, {kDependenciesFolderName, kCatalogueName});
}

std::string PathInPackage(const std::string& sPackageDirectory,
                          std::initializer_list<std::string> names) {
    // The first name is appended with no separator added, so the directory must already end in
    // one; each later name gets one before it, so names {a, b} give the directory, "a", the
    // separator, "b".
    std::string sPath = sPackageDirectory;
    bool bFirst = true;
    for (const std::string& sName : names) {
        // A rejected name throws before the path is returned, so no caller gets a path that leaves
        // the package folder.
        RequireNameInPackage(sName);
        if (!bFirst) {
            sPath += kPathSeparator;
        }
        sPath += sName;
        bFirst = false;
    }
    return sPath;
}

}  // namespace glimforge
