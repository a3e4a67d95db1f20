#include <gtest/gtest.h>

#include "core/generator/PackagePlan.h"
#include "core/generator/SetupList.h"
#include "core/platform/Failure.h"
#include "core/platform/NativePath.h"
#include "support/TempFolder.h"

namespace glimforge::test {
namespace {

// The kit's setup list as packages get it: a File3 of its own in [Bootstrap],
// the host's place in [Files] marked by a comment, and [Setup] placeholders in
// capitals of their own. The writes leave its first part as it is.
const std::string kTemplateUpToTheHost =
    "; Setup.lst template\r\n"
    "\r\n"
    "[Bootstrap]\r\n"
    "SetupTitle=Install\r\n"
    "File3=1,,VB5StKit.dl_,VB5StKit.dll,$(WinSysPath),,$(Shared),1/16/1997 "
    "00:00:00,11264,5.0.37.24\r\n"
    "\r\n"
    "[Files]\r\n"
    "File1=1,,glimvane.dl_,glimvane.dll,$(WinSysPath),$(DLLSelfRegister),$(Shared),7/24/1998 "
    "23:40:02,135168,1.2.0.209\r\n"
    "; File3 is left out on purpose: the wizard writes it for each screen saver.\r\n";

const std::string kTemplate = kTemplateUpToTheHost +
                              "\r\n"
                              "[setup]\r\n"
                              "Title=Screen Saver Name\r\n"
                              "DEFPROGRAMGROUP=Screen Saver Name\r\n"
                              "defaultdir=$(ProgramFiles)\\Screen Saver Name\r\n"
                              "AppExe=Screen Saver Name.scr\r\n"
                              "AppToUninstall=Screen Saver Name.scr\r\n";

const std::string kNightSkyHost =
    "File3=1,,Night Sky.sc_,Night Sky.scr,$(WinSysPath),,,7/24/1998 "
    "23:43:26,53760,1.2.0.209,\"\",\"\",\"\"\r\n";

std::string ActiveXLine(int iNumber, const std::string& sField) {
    return "Control" + std::to_string(iNumber) + "=" + sField + "\r\n";
}

std::string Padded(const std::string& sName) {
    return sName + std::string(255 - sName.size(), ' ');
}

class SetupListTest : public ::testing::Test {
protected:
    void Write(const std::string& sName) {
        WriteSetupList(ActiveXControls(contentFiles), PackageLayout("", packageDirectory, sName));
    }
    std::string SetupList() const { return ReadTextFile(setupList); }

    TempFolder folder;
    const std::string packageDirectory = WithTrailingSeparator(folder.Path());
    const std::string setupList = packageDirectory + "Setup.lst";
    std::vector<ContentFile> contentFiles;
};

TEST_F(SetupListTest, NightSkyOnTheKitTemplate) {
    WriteTextFile(setupList, kTemplate);
    contentFiles = {
        {"C:\\Art\\clock.ocx", true}, {"C:\\Art\\index.htm", false}, {"C:\\Art\\stars.dll", true}};

    Write("Night Sky");

    EXPECT_EQ(SetupList(), kTemplateUpToTheHost + kNightSkyHost +
                               "\r\n"
                               "[setup]\r\n"
                               "Title=Night Sky\r\n"
                               "DEFPROGRAMGROUP=Night Sky\r\n"
                               "defaultdir=$(ProgramFiles)\\Night Sky\r\n"
                               "AppExe=Night Sky.scr\r\n"
                               "AppToUninstall=Night Sky.scr\r\n"
                               "CodePage=1252\r\n"
                               "[ActiveX]\r\n" +
                               ActiveXLine(1, Padded("clock.ocx")) +
                               ActiveXLine(2, Padded("stars.dll")));
}

// Without the template, which a failed kit copy leaves out, the list holds only these entries.
TEST_F(SetupListTest, WithoutTemplateHoldsOnlyItsOwnEntries) {
    Write("Night Sky");
    EXPECT_EQ(SetupList(), "[Files]\r\n" + kNightSkyHost +
                               "[Setup]\r\n"
                               "Title=Night Sky\r\n"
                               "DefProgramGroup=Night Sky\r\n"
                               "DefaultDir=$(ProgramFiles)\\Night Sky\r\n"
                               "AppExe=Night Sky.scr\r\n"
                               "AppToUninstall=Night Sky.scr\r\n"
                               "CodePage=1252\r\n");  // the code page the list is written in
}

// A comma would split the comma-separated record, so the two file names are quoted.
TEST_F(SetupListTest, NameWithACommaIsQuotedInTheHostRecord) {
    Write("Stars, Moon");
    EXPECT_NE(SetupList().find("File3=1,,\"Stars, Moon.sc_\",\"Stars, Moon.scr\",$(WinSysPath),,,"),
              std::string::npos)
        << SetupList();
    EXPECT_NE(SetupList().find("Title=Stars, Moon\r\n"), std::string::npos);
}

// Which listed files are marked, and what the ActiveX section then holds.
struct ActiveXCase {
    const char* name;
    std::vector<ContentFile> listed;  // the content file list at Finish, with the marks
    std::vector<std::string> fields;  // Control1, Control2, ...; none: no section at all
};

void PrintTo(const ActiveXCase& activeXCase, std::ostream* out) {
    *out << activeXCase.name;
}

class SetupListActiveXTest : public SetupListTest,
                             public ::testing::WithParamInterface<ActiveXCase> {};

TEST_P(SetupListActiveXTest, NumbersTheMarkedListedFilesInListOrder) {
    const ActiveXCase& activeXCase = GetParam();
    WriteProfileEntries(setupList,
                        [&](ProfileFile& file) { WriteActiveXEntries(file, ActiveXControls(activeXCase.listed)); });

    std::string expected;
    for (size_t i = 0; i < activeXCase.fields.size(); ++i) {
        expected += ActiveXLine(static_cast<int>(i + 1), activeXCase.fields[i]);
    }
    EXPECT_EQ(SetupList(), expected.empty() ? "" : "[ActiveX]\r\n" + expected);
}

const std::string kLongName = std::string(300, 'x') + ".ocx";

const ActiveXCase kActiveXCases[] = {
    {"NoneMarked", {{"C:\\Art\\a.ocx", false}, {"C:\\Art\\b.htm", false}}, {}},
    {"MarkedUnmarkedMarked",
     {{"C:\\Art\\A.ocx", true}, {"C:\\Art\\B.htm", false}, {"C:\\Art\\C.dll", true}},
     {Padded("A.ocx"), Padded("C.dll")}},
    // The listed file's own name, in its own letter case.
    {"NameAsListed", {{"D:\\New\\CLOCK.OCX", true}}, {Padded("CLOCK.OCX")}},
    {"LongNameCutTo255", {{"C:\\Art\\" + kLongName, true}}, {kLongName.substr(0, 255)}},
    // One character of the code page, one byte in the file, whatever its length in UTF-8.
    {"NameBeyondAsciiCountedByCharacters",
     {{"C:\\Art\\m\xC3\xA9t\xC3\xA9o.ocx", true}},
     {"m\xE9t\xE9o.ocx" + std::string(255 - 9, ' ')}},
};

INSTANTIATE_TEST_SUITE_P(Marks, SetupListActiveXTest, ::testing::ValuesIn(kActiveXCases),
                         [](const auto& info) { return std::string(info.param.name); });

// A name the code page cannot hold is reported, not written as "?", and the
// entries that can be written still are.
TEST_F(SetupListTest, NameOutsideTheCodePageIsReportedWithTheFile) {
    contentFiles = {{"C:\\Art\\clock.ocx", true}};
    try {
        Write("Nacht \xE2\x98\x85");
        FAIL() << "no failure";
    } catch (const Failure& failure) {
        EXPECT_EQ(failure.Description().rfind(
                      "Could not write 6 entries ([Files] File3, [Setup] Title, [Setup] "
                      "DefProgramGroup, [Setup] DefaultDir, [Setup] AppExe, [Setup] "
                      "AppToUninstall) into \"" +
                          setupList + "\"",
                      0),
                  0u)
            << failure.Description();
    }
    EXPECT_EQ(SetupList(),
              "[Setup]\r\nCodePage=1252\r\n[ActiveX]\r\n" + ActiveXLine(1, Padded("clock.ocx")));
}

// The keys run 1, 2, 3 whatever is refused: a gap would stop setup reading them. The
// content list refuses such names where they come in; this is the last guard.
TEST_F(SetupListTest, ARefusedNameLeavesNoGapInTheKeys) {
    contentFiles = {{"C:\\Art\\\xE6\x97\xA5\xE6\x9C\xAC.ocx", true},
                    {"C:\\Art\\clock.ocx", true},
                    {"C:\\Art\\stars.dll", true}};
    try {
        WriteProfileEntries(setupList,
                            [&](ProfileFile& file) { WriteActiveXEntries(file, ActiveXControls(contentFiles)); });
        FAIL() << "no failure";
    } catch (const Failure& failure) {
        EXPECT_NE(failure.Description().find("Could not write 1 entry ([ActiveX] Control1)"),
                  std::string::npos)
            << failure.Description();
    }
    EXPECT_EQ(SetupList(), "[ActiveX]\r\n" + ActiveXLine(1, Padded("clock.ocx")) +
                               ActiveXLine(2, Padded("stars.dll")));
}

}  // namespace
}  // namespace glimforge::test
