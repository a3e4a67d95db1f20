/*
 * Tests ReadScreenSaverSettings on settings files written into a temporary folder. The files are
 * text built from replaceable lines, the file the wizard's own writer makes, a missing file, and
 * damaged files whose failure must name both the file and the faulty key. A last table checks
 * ReadPageSide, which turns the wizard's size text into whole pixels between kSmallestPageSide and
 * kLargestPageSide. The reader takes wide paths while the helpers use narrow ones, so Wide and
 * Narrow convert through the native path functions.
 */
#include "logic/SettingsFile.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "core/generator/ScreenSaverSettings.h"
#include "core/platform/NativePath.h"
#include "support/TempFolder.h"

namespace glimvane {
namespace {

using glimforge::test::TempFolder;
using glimforge::test::WriteTextFile;

// Gives the wide form the reader takes for its path.
std::wstring Wide(const std::string& sText) {
    return glimforge::ToNativePath(sText).wstring();
}

// Narrows wide failure text for gtest's messages.
std::string Narrow(const std::wstring& sText) {
    return glimforge::FromNativePath(std::filesystem::path(sText));
}

// The lines the wizard writes, each one replaceable by a test.
const char kStartup[] = "StartUpURL=index.htm\r\n";
// The values come in mixed case (False, True, false, TRUE), so the reader is held to booleans in
// any case.
const char kClosing[] =
    "[Closing]\r\nCloseOnPageRequest=False\r\nCloseOnKeyPress=True\r\nCloseOnMouseClick=false\r\nCloseOnMouseMove=TRUE\r\n";

// Each default gives a complete file, and an empty string leaves that part out: SettingsText("")
// has no StartUpURL line. sSizes goes between AboutURL and PropertiesURL in [RunTime].
std::string SettingsText(const std::string& sStartup = kStartup, const std::string& sSizes = "",
                         const std::string& sClosing = kClosing) {
    return "[RunTime]\r\n" + sStartup + "PreviewURL=preview.htm\r\nAboutURL=about.htm\r\n" + sSizes +
           "PropertiesURL=\r\n[Help]\r\nHelpURL=http://example.com/help.htm\r\n" + sClosing;
}

// Each test gets its own temporary folder, with sFile naming Night Sky.ini inside it, so a
// damaged-file failure can be matched on that name.
class SettingsFileTest : public ::testing::Test {
protected:
    // Writes the content over sFile, then reads it back.
    SettingsReading Read(const std::string& sContent) {
        WriteTextFile(sFile, sContent);
        return ReadScreenSaverSettings(Wide(sFile));
    }

    TempFolder folder;
    // Declared after folder, because members are initialised in declaration order and this one
    // needs folder.
    const std::string sFile = folder / "Night Sky.ini";
};

TEST_F(SettingsFileTest, ReadsWhatTheWizardWrites) {
    const SettingsReading reading = Read(SettingsText(kStartup, "AboutWidth=400\r\nAboutHeight=300\r\n"));
    ASSERT_TRUE(reading.settings) << Narrow(reading.sFailure);
    const ScreenSaverSettings& settings = *reading.settings;
    EXPECT_EQ(settings.sStartup, L"index.htm");
    EXPECT_EQ(settings.sPreview, L"preview.htm");
    EXPECT_EQ(settings.sAbout, L"about.htm");
    // An empty PropertiesURL is read as an empty string, not refused.
    EXPECT_EQ(settings.sProperties, L"");
    EXPECT_EQ(settings.sHelp, L"http://example.com/help.htm");
    EXPECT_EQ(settings.aboutSize.iWidth, 400);
    EXPECT_EQ(settings.aboutSize.iHeight, 300);
    // The text has no properties sizes, so both come from kDefaultPropertiesSize.
    EXPECT_EQ(settings.propertiesSize.iWidth, kDefaultPropertiesSize.iWidth);
    EXPECT_EQ(settings.propertiesSize.iHeight, kDefaultPropertiesSize.iHeight);
    EXPECT_TRUE(settings.closing.bMouseMove);
    EXPECT_FALSE(settings.closing.bMouseClick);
    EXPECT_TRUE(settings.closing.bKeyPress);
    EXPECT_FALSE(settings.closing.bPageRequest);
}

// The contract with the wizard: its own writer's file, read here, with a decimal comma.
TEST_F(SettingsFileTest, ReadsTheFileTheWizardsWriterMakes) {
    // The separator at the end lets "support" be appended directly, and that folder must exist
    // before the writer puts the file in it.
    const std::string sPackage = glimforge::WithTrailingSeparator(folder.Path());
    std::filesystem::create_directories(glimforge::ToNativePath(sPackage + "support"));
    glimforge::PackageAnswers answers;
    answers.screens.startup = "index.htm";
    answers.screens.about = "http://example.com/about.htm";
    answers.screens.aboutWidth = "500";
    answers.screens.aboutHeight = "250.5";
    answers.screens.properties = "properties.htm";
    // The options are in the order mouse move, mouse click, key press, page request, as the checks
    // below number them.
    answers.closingOptions = {true, false, true, false};
    // The comma passed last is the decimal mark the file is written with; the height 250.5 must
    // come back rounded to 251.
    glimforge::WriteScreenSaverSettings(answers, glimforge::PackageLayout("", sPackage, "Night Sky"), ",");

    const SettingsReading reading = ReadScreenSaverSettings(Wide(sPackage + "support\\Night Sky.ini"));
    ASSERT_TRUE(reading.settings) << Narrow(reading.sFailure);
    const ScreenSaverSettings& settings = *reading.settings;
    EXPECT_EQ(settings.sStartup, L"index.htm");
    EXPECT_EQ(settings.sAbout, L"http://example.com/about.htm");
    EXPECT_EQ(settings.sProperties, L"properties.htm");
    EXPECT_EQ(settings.aboutSize.iWidth, 500);
    EXPECT_EQ(settings.aboutSize.iHeight, 251);
    // The properties height expected when the answers give none.
    EXPECT_EQ(settings.propertiesSize.iHeight, 130);
    EXPECT_TRUE(settings.closing.bMouseMove);     // closing option 1
    EXPECT_FALSE(settings.closing.bMouseClick);   // 2
    EXPECT_TRUE(settings.closing.bKeyPress);      // 3
    EXPECT_FALSE(settings.closing.bPageRequest);  // 4
}

TEST_F(SettingsFileTest, AMissingFileIsNamed) {
    // Gone.ini is never written, so the missing-file message is expected.
    const SettingsReading reading = ReadScreenSaverSettings(Wide(folder / "Gone.ini"));
    EXPECT_FALSE(reading.settings);
    EXPECT_NE(reading.sFailure.find(L"Gone.ini is missing"), std::wstring::npos) << Narrow(reading.sFailure);
}

TEST_F(SettingsFileTest, ADamagedFileSaysWhatIsWrong) {
    // SettingsText("") drops the StartUpURL line, and an all-space value counts as empty. The
    // garbage string gives its length, 14, so it keeps its leading zero byte. The first 60
    // characters of SettingsText() end inside AboutURL, after the startup page, so the expected
    // fault is the missing closing option.
    const struct {
        const char* name;
        std::string content;
        std::wstring named;
    } cases[] = {
        {"no startup page", SettingsText(""), L"damaged: it names no startup page ([RunTime] StartUpURL)"},
        {"an empty startup page", SettingsText("StartUpURL=  \r\n"), L"([RunTime] StartUpURL)"},
        {"a closing option neither True nor False",
         SettingsText(kStartup, "", "[Closing]\r\nCloseOnPageRequest=False\r\nCloseOnKeyPress=Maybe\r\n"
                                    "CloseOnMouseClick=True\r\nCloseOnMouseMove=True\r\n"),
         L"[Closing] CloseOnKeyPress is \"Maybe\", and not True or False"},
        {"a closing option missing",
         SettingsText(kStartup, "", "[Closing]\r\nCloseOnPageRequest=False\r\nCloseOnKeyPress=True\r\n"
                                    "CloseOnMouseClick=True\r\n"),
         L"lacks the closing option [Closing] CloseOnMouseMove"},
        {"no closing options", SettingsText(kStartup, "", ""), L"lacks the closing option [Closing]"},
        {"a size that is no number", SettingsText(kStartup, "AboutWidth=wide\r\nAboutHeight=290\r\n"),
         L"[RunTime] AboutWidth is \"wide\", and not a number"},
        {"binary garbage", std::string("\x00\x01\xFF\xFE garbage \x7F", 14), L"names no startup page"},
        {"a file cut short", SettingsText().substr(0, 60), L"lacks the closing option"},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.name);
        const SettingsReading reading = Read(test.content);
        EXPECT_FALSE(reading.settings);
        EXPECT_NE(reading.sFailure.find(test.named), std::wstring::npos) << Narrow(reading.sFailure);
        // Each of these failures must also say the file is damaged, not missing.
        EXPECT_NE(reading.sFailure.find(L"Night Sky.ini is damaged"), std::wstring::npos);
    }
}

// A comma or a point is the decimal mark, and halves round up (390,5 is 391, 390.4 is 390). An
// exponent is read and leading zeros are dropped. Values below or above the bounds are clamped.
// Any other character, a second comma, a bare exponent or hex gives nullopt.
TEST(PageSideTest, ReadsTheWizardsNumbersInWholePixelsWithinBounds) {
    const struct {
        const wchar_t* pszText;
        std::optional<int> side;
    } cases[] = {
        {L"390", 390},
        {L"0400", 400},
        {L"390,5", 391},
        {L"390.4", 390},
        {L"1e3", 1000},
        {L"0", kSmallestPageSide},
        {L"-20", kSmallestPageSide},
        {L"1E+20", kLargestPageSide},
        {L"99999999999999999999999", kLargestPageSide},
        {L"", std::nullopt},
        {L"abc", std::nullopt},
        {L"390 px", std::nullopt},
        {L"3,9,0", std::nullopt},
        {L"1e", std::nullopt},
        {L"0x20", std::nullopt},
    };
    for (const auto& test : cases) {
        EXPECT_EQ(ReadPageSide(test.pszText), test.side) << Narrow(test.pszText);
    }
}

}  // namespace
}  // namespace glimvane
