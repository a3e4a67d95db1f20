#include "core/generator/SetupList.h"

#include "core/platform/CodePage.h"
#include "core/platform/Utf8.h"
#include "core/profile/SharedNames.h"

namespace glimforge {

namespace {

const std::string kFilesSection = "Files";
const std::string kSetupSection = "Setup";

// Setup reads the ActiveX entries as fields of this width.
constexpr size_t kActiveXFieldWidth = 255;

// A file name as a field of a comma-separated file record: the setup kit puts a
// name that holds a comma in double quotes, so that the comma does not split it.
std::string FileNameField(const std::string& sFileName) {
    return sFileName.find(',') == std::string::npos ? sFileName : "\"" + sFileName + "\"";
}

// The file record of the screen saver host. Date, size and version are those of
// the host that comes with the wizard, whatever the template file holds.
std::string HostFileRecord(const PackageLayout& layout) {
    return "1,," + FileNameField(layout.HostFileName()) + "," +
           FileNameField(layout.InstalledFileName()) +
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

void WriteSetupList(const std::vector<std::string>& activeXControls, const PackageLayout& layout) {
    const std::string& sName = layout.Name();
    WriteProfileEntries(layout.SetupList(), [&](ProfileFile& setupList) {
        setupList.SetEntry(kFilesSection, "File3", HostFileRecord(layout));
        setupList.SetEntry(kSetupSection, "Title", sName);
        setupList.SetEntry(kSetupSection, "DefProgramGroup", sName);
        setupList.SetEntry(kSetupSection, "DefaultDir", "$(ProgramFiles)\\" + sName);
        setupList.SetEntry(kSetupSection, "AppExe", layout.InstalledFileName());
        setupList.SetEntry(kSetupSection, "AppToUninstall", layout.InstalledFileName());
        // The setup program reads the list in the code page it was written in, whatever the
        // installing machine's is.
        setupList.SetEntry(kSetupSection, "CodePage", std::to_string(PackageCodePage()));
        WriteActiveXEntries(setupList, activeXControls);
    });
}

void WriteActiveXEntries(ProfileFile& setupList, const std::vector<std::string>& activeXControls) {
    // A number is used up only by an entry that was written, so that a refused one
    // leaves no gap, at which setup would stop reading.
    int iNumber = 1;
    for (const std::string& sControl : activeXControls) {
        if (setupList.SetEntry(SharedNames::ActiveXSection(),
                               SharedNames::ActiveXKeyPrefix() + std::to_string(iNumber),
                               FixedWidthField(sControl, kActiveXFieldWidth))) {
            ++iNumber;
        }
    }
}

}  // namespace glimforge
