/*
 * Checks what Finish writes from the window under a German locale: the setup list `Setup.lst` and
 * the settings file in `support`. One test fills the name, screens and closing pages and compares
 * both files in full. The other adds content files whose names collide with the settings file's
 * name and checks how they end up in `support`. `SetUp` sets the locale before the wizard opens,
 * and `TearDown` sets it back.
 */
#include <QCheckBox>
#include <QLocale>

#include "core/platform/NativePath.h"
#include "support/WizardFixture.h"

namespace glimforge::test {
namespace {

// Finish writes the setup list and the settings file from what the window holds,
// with the decimal separator of the user's locale.
class ScreenSaverSettingsFinishTest : public WizardFixture {
protected:
    void SetUp() override {
        WizardFixture::SetUp();
        // A German locale gives a decimal comma, which shows up as `AboutHeight=12,5`.
        QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
        OpenWizard();
    }
    void TearDown() override {
        WizardFixture::TearDown();
        // The default locale is process-wide, so it is reset to C to keep it from reaching later
        // tests.
        QLocale::setDefault(QLocale::c());
    }
};

TEST_F(ScreenSaverSettingsFinishTest, FinishWritesBothFilesFromTheWindow) {
    // The padding is dropped in the output, where the title, group, folder and file names all read
    // `Night Sky`.
    SetText("txtName", "  Night Sky ");
    GoToPage(Page::Screens);
    SetText("cboStartup", "http://example.com/night-sky/");
    SetText("cboAbout", " about.htm ");
    Type("txtAboutWidth", "400 px");
    Type("txtAboutHeight", "12.5");
    SetText("cboHelp", "http://example.com/help");
    GoToPage(Page::Closing);
    Find<QCheckBox>("chkCloseOnKeyPress")->click();  // closing option 3 off
    GoToPage(Page::Finish);
    seams.modalWindows.Expect([](QDialog& complete) { complete.close(); });

    Click("cmdGenSetup");

    // `packageDirectory` is joined without a separator, so it must already end in one.
    EXPECT_EQ(ReadTextFile(packageDirectory + "Setup.lst"),
              "template Setup.sss\r\n"
              "[Files]\r\n"
              "File3=1,,Night Sky.sc_,Night Sky.scr,$(WinSysPath),,,7/24/1998 "
              "23:43:26,53760,1.2.0.209,\"\",\"\",\"\"\r\n"
              "[Setup]\r\n"
              "Title=Night Sky\r\n"
              "DefProgramGroup=Night Sky\r\n"
              "DefaultDir=$(ProgramFiles)\\Night Sky\r\n"
              "AppExe=Night Sky.scr\r\n"
              "AppToUninstall=Night Sky.scr\r\n"
              "CodePage=1252\r\n");
    // The spaces around `about.htm` are gone, the empty preview and properties entries are still
    // written, and only `CloseOnKeyPress` is False.
    EXPECT_EQ(ReadTextFile(JoinPath(packageDirectory + "support", "Night Sky.ini")),
              "[RunTime]\r\n"
              "StartUpURL=http://example.com/night-sky/\r\n"
              "PreviewURL=\r\n"
              "AboutURL=about.htm\r\n"
              "AboutWidth=400\r\n"
              "AboutHeight=12,5\r\n"
              "PropertiesURL=\r\n"
              "[Help]\r\n"
              "HelpURL=http://example.com/help\r\n"
              "[Closing]\r\n"
              "CloseOnPageRequest=True\r\n"
              "CloseOnKeyPress=False\r\n"
              "CloseOnMouseClick=True\r\n"
              "CloseOnMouseMove=True\r\n");
}

// A content file named like the settings file in other letters takes its entries, as on
// Windows; one named like a temporary file of old keeps its bytes.
TEST_F(ScreenSaverSettingsFinishTest, ContentFilesNamedLikeTheSettingsFileAreKept) {
    QStringList contentFiles;
    for (const char* sName : {"night sky.ini", "Night Sky.ini.partial"}) {
        WriteTextFile(JoinPath(workFolder / "content", sName), "; the author's\r\n");
        contentFiles << QString::fromStdString(JoinPath(workFolder / "content", sName));
    }
    GoToPage(Page::Content);
    AddContentFiles(contentFiles);
    GoToPage(Page::Finish);
    seams.modalWindows.Expect([](QDialog& complete) { complete.close(); });

    Click("cmdGenSetup");

    const std::string sSupport = packageDirectory + "support";
    EXPECT_EQ(ReadTextFile(JoinPath(sSupport, "Night Sky.ini.partial")), "; the author's\r\n");
    // `rfind` from position 0 tests for a prefix: the author's line comes first, then the
    // generated `[RunTime]` section.
    EXPECT_EQ(ReadTextFile(JoinPath(sSupport, "night sky.ini"))
                  .rfind("; the author's\r\n[RunTime]\r\n", 0),
              0u);
    // Exactly two entries means no separate `Night Sky.ini` was created beside the lower-case one.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(ToNativePath(sSupport)),
                            std::filesystem::directory_iterator()),
              2);
}

}  // namespace
}  // namespace glimforge::test
