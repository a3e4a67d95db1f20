#include "core/generator/CopySteps.h"

#include "core/content/FileNameOnly.h"
#include "core/generator/PackageLayout.h"
#include "core/platform/Failure.h"
#include "core/platform/FileSystem.h"
#include "core/platform/NativePath.h"

namespace glimforge {

namespace {

struct SetupKitFile {
    const char* stem;
    const char* templateExtension;
    const char* packageExtension;
};

// The setup kit: its stems, their order and extensions are fixed.
constexpr SetupKitFile kSetupKit[] = {
    {"AsycFilt", "sss", "dl_"}, {"MSVBVM50", "sss", "dl_"}, {"Setup", "xxx", "exe"},
    {"Setup", "sss", "lst"},    {"Setup1", "xxx", "ex_"},   {"St5unst", "xxx", "ex_"},
    {"VB5StKit", "sss", "dl_"}, {"glimvane", "sss", "dl_"}, {"qmkinetx", "sss", "oc_"},
};

std::string SetupKitFolder(const std::string& sApplicationFolder) {
    return JoinPath(sApplicationFolder, kSetupKitFolder);
}

}  // namespace

void CopyScreenSaverHost(const std::string& sApplicationFolder, const std::string& sName,
                         const std::string& sPackageDirectory) {
    CopyFileReplacing(JoinPath(SetupKitFolder(sApplicationFolder), kHostTemplate),
                      PathInPackage(sPackageDirectory, {sName + kHostExtension}));
}

void CopySetupKitFiles(const std::string& sApplicationFolder, const std::string& sPackageDirectory,
                       FailureReporter& reporter) {
    for (const SetupKitFile& file : kSetupKit) {
        const std::string sStem = file.stem;
        const std::string sSource =
            JoinPath(SetupKitFolder(sApplicationFolder), sStem + "." + file.templateExtension);
        const std::string sTarget = sPackageDirectory + sStem + "." + file.packageExtension;
        try {
            CopyFileReplacing(sSource, sTarget);
        } catch (const Failure& failure) {
            reporter.SetupKitCopyFailed(failure.Description(), sSource, sTarget);
            return;
        }
    }
}

void CopyContentFiles(const std::vector<std::string>& contentFiles, const std::string& sPackageDirectory) {
    MakeDirectory(PathInPackage(sPackageDirectory, {kSupportFolder}));
    for (const std::string& sContentFile : contentFiles) {
        CopyFileReplacing(sContentFile, PathInPackage(sPackageDirectory, {kSupportFolder, FileNameOnly(sContentFile)}));
    }
}

}  // namespace glimforge
