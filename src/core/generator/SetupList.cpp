#include "core/generator/SetupList.h"

#include "core/content/FileNameOnly.h"
#include "core/generator/PackageLayout.h"
#include "core/platform/Utf8.h"
#include "core/profile/SharedNames.h"

namespace glimforge {

namespace {

const std::string kFilesSection = "Files";
const std::string kSetupSection = "Setup";
const std::string kInstalledExtension = ".scr";

// Setup reads the ActiveX entries as fields of this width.
constexpr size_t kActiveXFieldWidth = 255;

// A file name as a field of a comma-separated file record: the setup kit puts a
// name that holds a comma in double quotes, so that the comma does not split it.
std::string FileNameField(const std::string& sFileName) {
    return sFileName.find(',') == std::string::npos ? sFileName : "\"" + sFileName + "\"";
}

// The file record of the screen saver host. Date, size and version are those of
// the host that comes with the wizard, whatever the template file holds.
std::string HostFileRecord(const std::string& sName) {
    return "1,," + FileNameField(sName + kHostExtension) + "," +
           FileNameField(sName + kInstalledExtension) +
           ",$(WinSysPath),,,7/24/1998 23:43:26,53760,1.2.0.209,\"\",\"\",\"\"";
}

// The name left-aligned in a field of the given number of characters: filled
// with blanks, or cut.
std::string FixedWidthField(const std::string& sText, size_t iWidth) {
    size_t iEnd = 0;
    size_t iCount = 0;
    for (; iEnd < sText.size() && iCount < iWidth; ++iCount) {
        iEnd = NextCharacterStart(sText, iEnd);
    }
    return sText.substr(0, iEnd) + std::string(iWidth - iCount, ' ');
}

}  // namespace

void WriteSetupList(const std::string& sName, const std::string& sPackageDirectory,
                    const std::vector<std::string>& contentFiles, FileDetails& fileDetails) {
    WriteProfileEntries(
        PathInPackage(sPackageDirectory, {kSetupListName}), [&](ProfileFile& setupList) {
            setupList.SetEntry(kFilesSection, "File3", HostFileRecord(sName));
            setupList.SetEntry(kSetupSection, "Title", sName);
            setupList.SetEntry(kSetupSection, "DefProgramGroup", sName);
            setupList.SetEntry(kSetupSection, "DefaultDir", "$(ProgramFiles)\\" + sName);
            setupList.SetEntry(kSetupSection, "AppExe", sName + kInstalledExtension);
            setupList.SetEntry(kSetupSection, "AppToUninstall", sName + kInstalledExtension);
            WriteActiveXEntries(setupList, contentFiles, fileDetails);
        });
}

void WriteActiveXEntries(ProfileFile& setupList, const std::vector<std::string>& contentFiles,
                         FileDetails& fileDetails) {
    int iNumber = 0;
    for (const std::string& sPath : contentFiles) {
        const std::shared_ptr<clsFileDetails> details =
            fileDetails.GetFileDetails(FileNameOnly(sPath));
        if (!details->bIsActiveX) {
            continue;
        }
        ++iNumber;
        setupList.SetEntry(SharedNames::ActiveXSection(),
                           SharedNames::ActiveXKeyPrefix() + std::to_string(iNumber),
                           FixedWidthField(details->FileNameOnly(), kActiveXFieldWidth));
    }
}

}  // namespace glimforge
