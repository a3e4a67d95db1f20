/*
 * Checks two pieces. WriteScreenSaverSettings writes the package's settings file under support
 * from the answers' screen entries and closing options. NumberText turns a typed window size into
 * the number that gets written. The fixture makes a package folder with its support folder; Write
 * builds fresh answers from the fixture's screens, closing options and decimal separator for a
 * package named Night Sky, and Lines splits the file while checking every line end. The tests
 * cover entry order, when sizes are written, closing options running against their keys, merging
 * into a file already there, and failures that must name the file or entry and leave nothing half
 * written.
 */
#include <gtest/gtest.h>

#include <sstream>

#include "core/generator/ScreenSaverSettings.h"
#include "core/platform/Failure.h"
#include "core/platform/NativePath.h"
#include "core/platform/NumberText.h"
#include "support/TempFolder.h"

namespace glimforge::test {
namespace {

class ScreenSaverSettingsTest : public ::testing::Test {
protected:
    ScreenSaverSettingsTest() {
        // The settings file is written into support, which the write expects to exist. One test
        // removes it to get the failure.
        std::filesystem::create_directories(ToNativePath(packageDirectory + "support"));
    }

    void Write() {
        PackageAnswers answers;
        // Only the screens and closing options are set; every other answer keeps its default.
        answers.screens = screens;
        answers.closingOptions = closingOptions;
        WriteScreenSaverSettings(answers, PackageLayout("", packageDirectory, "Night Sky"),
                                 decimalSeparator);
    }
    std::string Settings() const { return ReadTextFile(settingsFile); }

    // The lines of the settings file, without their line ends.
    std::vector<std::string> Lines() const {
        std::vector<std::string> lines;
        std::istringstream text(Settings());
        // getline splits at LF and leaves the CR on the line, where it is checked and then
        // dropped.
        for (std::string line; std::getline(text, line);) {
            EXPECT_EQ(line.back(), '\r') << "every line ends in CR LF";
            line.pop_back();
            lines.push_back(line);
        }
        return lines;
    }

    TempFolder folder;
    const std::string packageDirectory = WithTrailingSeparator(folder.Path());
    // The settings file takes the package name plus ".ini" and sits in the support folder.
    const std::string settingsFile = JoinPath(packageDirectory + "support", "Night Sky.ini");
    ScreenEntries screens;
    std::array<bool, 4> closingOptions{};
    std::string decimalSeparator = ".";
};

TEST_F(ScreenSaverSettingsTest, AllThirteenEntriesInOrder) {
    // The nine strings fill the entries in this order: start-up, preview, about and properties
    // pages, then help, then about width and height, then properties width and height. Blanks at
    // either end are trimmed, while the spaces inside the help address stay.
    screens = {" index.htm ",
               "preview.htm",
               "about.htm",
               "settings.htm",
               "  http://example.com/Help Me?x=1&y=2 ",
               "390",
               "290",
               "390",
               "130"};
    // Option 1 is true and lands on CloseOnMouseMove. Option 4 is false and lands on
    // CloseOnPageRequest.
    closingOptions = {true, false, true, false};

    Write();

    // Each pair of sizes follows its own page rather than the order the entries were typed, and
    // the flags are written as True or False.
    EXPECT_EQ(Settings(),
              "[RunTime]\r\n"
              "StartUpURL=index.htm\r\n"
              "PreviewURL=preview.htm\r\n"
              "AboutURL=about.htm\r\n"
              "AboutWidth=390\r\n"
              "AboutHeight=290\r\n"
              "PropertiesURL=settings.htm\r\n"
              "PropertiesWidth=390\r\n"
              "PropertiesHeight=130\r\n"
              "[Help]\r\n"
              "HelpURL=http://example.com/Help Me?x=1&y=2\r\n"
              "[Closing]\r\n"
              "CloseOnPageRequest=False\r\n"
              "CloseOnKeyPress=True\r\n"
              "CloseOnMouseClick=False\r\n"
              "CloseOnMouseMove=True\r\n");
}

// The sizes go with a page for their window, and then always as a pair.
struct SizeCase {
    const char* name;
    const char* about;
    const char* aboutWidth;
    const char* properties;
    const char* propertiesHeight;
    std::vector<std::string>
        runTime;  // the lines of section "RunTime" after StartUpURL and PreviewURL
};

void PrintTo(const SizeCase& sizeCase, std::ostream* out) {
    *out << sizeCase.name;
}

class ScreenSaverSettingsSizeTest : public ScreenSaverSettingsTest,
                                    public ::testing::WithParamInterface<SizeCase> {};

TEST_P(ScreenSaverSettingsSizeTest, WritesSizesOnlyWithAPage) {
    const SizeCase& sizeCase = GetParam();
    // Only four fields change per row. The about height and the properties width keep the
    // ScreenEntries defaults, which the rows expect as 290 and 390.
    screens.about = sizeCase.about;
    screens.aboutWidth = sizeCase.aboutWidth;
    screens.properties = sizeCase.properties;
    screens.propertiesHeight = sizeCase.propertiesHeight;

    Write();

    const std::vector<std::string> lines = Lines();
    ASSERT_GE(lines.size(), 3 + sizeCase.runTime.size());
    EXPECT_EQ(
        std::vector<std::string>(lines.begin() + 3, lines.begin() + 3 + sizeCase.runTime.size()),
        sizeCase.runTime);
    EXPECT_EQ(lines[3 + sizeCase.runTime.size()], "[Help]");
}

// "   " trims to no page, so no sizes are written even though a width of 500 was typed. An emptied
// width reads as 0. "390 px" reads 390 and "0400" reads 400.
const SizeCase kSizeCases[] = {
    {"NoPagesNoSizes", "", "390", "", "130", {"AboutURL=", "PropertiesURL="}},
    {"BlankAboutWritesNoSizesWhateverTheBoxesHold",
     "   ",
     "500",
     "settings.htm",
     "130",
     {"AboutURL=", "PropertiesURL=settings.htm", "PropertiesWidth=390", "PropertiesHeight=130"}},
    {"EmptiedWidthIsZero",
     "about.htm",
     "",
     "",
     "130",
     {"AboutURL=about.htm", "AboutWidth=0", "AboutHeight=290", "PropertiesURL="}},
    {"BoxesReadAsNumbers",
     "about.htm",
     "390 px",
     "settings.htm",
     "0400",
     {"AboutURL=about.htm", "AboutWidth=390", "AboutHeight=290", "PropertiesURL=settings.htm",
      "PropertiesWidth=390", "PropertiesHeight=400"}},
};

// Each instance is named after its row's name field.
INSTANTIATE_TEST_SUITE_P(Screens, ScreenSaverSettingsSizeTest, ::testing::ValuesIn(kSizeCases),
                         [](const auto& info) { return std::string(info.param.name); });

// Closing option 4 is written under the first key and option 1 under the last.
TEST_F(ScreenSaverSettingsTest, ClosingOptionsRunAgainstTheKeys) {
    const struct {
        std::array<bool, 4> options;
        std::vector<std::string> closing;
    } cases[] = {
        {{false, false, false, false}, {"False", "False", "False", "False"}},
        {{true, true, true, true}, {"True", "True", "True", "True"}},
        {{true, false, false, false}, {"False", "False", "False", "True"}},
        {{false, true, false, false}, {"False", "False", "True", "False"}},
    };
    const std::vector<std::string> keys = {
        "CloseOnPageRequest=", "CloseOnKeyPress=", "CloseOnMouseClick=", "CloseOnMouseMove="};
    for (const auto& closingCase : cases) {
        closingOptions = closingCase.options;
        Write();
        const std::vector<std::string> lines = Lines();
        ASSERT_GE(lines.size(), 5u);
        std::vector<std::string> expected = {"[Closing]"};
        for (size_t i = 0; i < keys.size(); ++i) {
            expected.push_back(keys[i] + closingCase.closing[i]);
        }
        // The last five lines must be [Closing] and its four keys, so that section has to end the
        // file.
        EXPECT_EQ(std::vector<std::string>(lines.end() - 5, lines.end()), expected);
    }
}

// A content file named like the settings file was copied there first; its own lines stay.
TEST_F(ScreenSaverSettingsTest, ContentFileOfTheSameNameKeepsItsOtherLines) {
    // Section and key are in small letters and are matched without regard to case. The value of
    // startupurl is replaced, the other lines stay, missing keys go in at the end of their section
    // before its blank line, new sections are added at the end, and the unterminated "x=1" gains
    // its CR LF.
    WriteTextFile(settingsFile,
                  "; the author's "
                  "own\r\n[runtime]\r\nstartupurl=old.htm\r\nTheme=dark\r\n\r\n[Other]\r\nx=1");
    screens.startup = "index.htm";

    Write();

    EXPECT_EQ(Settings(),
              "; the author's own\r\n"
              "[runtime]\r\n"
              "startupurl=index.htm\r\n"
              "Theme=dark\r\n"
              "PreviewURL=\r\n"
              "AboutURL=\r\n"
              "PropertiesURL=\r\n"
              "\r\n"
              "[Other]\r\n"
              "x=1\r\n"
              "[Help]\r\n"
              "HelpURL=\r\n"
              "[Closing]\r\n"
              "CloseOnPageRequest=False\r\n"
              "CloseOnKeyPress=False\r\n"
              "CloseOnMouseClick=False\r\n"
              "CloseOnMouseMove=False\r\n");
}

// The mended fault: a settings file that cannot be written is reported, never passed over.
TEST_F(ScreenSaverSettingsTest, MissingSupportFolderIsAFailureNamingTheFile) {
    // The write must fail rather than create the folder, and the failure must name the quoted file
    // path.
    std::filesystem::remove(ToNativePath(packageDirectory + "support"));
    try {
        Write();
        FAIL() << "no failure";
    } catch (const Failure& failure) {
        EXPECT_NE(failure.Description().find("\"" + settingsFile + "\""), std::string::npos)
            << failure.Description();
        EXPECT_NE(failure.Description().find("does not exist"), std::string::npos)
            << failure.Description();
    }
    EXPECT_FALSE(Exists(packageDirectory + "support"));
}

// The Arabic decimal separator is not in the code page: the pair is written with a full
// stop rather than the width alone.
TEST_F(ScreenSaverSettingsTest, ASeparatorTheFileCannotHoldGivesWayToAFullStop) {
    screens.about = "about.htm";
    // Each separator the file cannot take gives way to a full stop. All three are tried: a
    // two-byte one, an empty one and a line feed.
    screens.aboutWidth = "12.5";
    screens.aboutHeight = "290";
    for (const std::string& sSeparator :
         {std::string("\xD9\xAB"), std::string(), std::string("\n")}) {
        decimalSeparator = sSeparator;
        Write();
        const std::vector<std::string> lines = Lines();
        ASSERT_GE(lines.size(), 6u);
        EXPECT_EQ(std::vector<std::string>(lines.begin() + 4, lines.begin() + 6),
                  (std::vector<std::string>{"AboutWidth=12.5", "AboutHeight=290"}));
    }
}

// A line break in an entry would write a section of its own ahead of the real one. The
// page and the answers file refuse it; the write refuses it too, naming the entry.
TEST_F(ScreenSaverSettingsTest, AControlCharacterNeverStartsALineOfItsOwn) {
    // The line feeds would otherwise open a second [Closing] section whose value contradicts the
    // options, which are all true.
    screens.preview = "preview.htm\n[Closing]\nCloseOnMouseMove=False";
    closingOptions = {true, true, true, true};
    try {
        Write();
        FAIL() << "no failure";
    } catch (const Failure& failure) {
        EXPECT_NE(failure.Description().find("Could not write 1 entry ([RunTime] PreviewURL) into"),
                  std::string::npos)
            << failure.Description();
        EXPECT_NE(failure.Description().find("holds a line feed (LF)"), std::string::npos)
            << failure.Description();
    }
    // The refused entry is left out entirely, only one [Closing] section is present, and its
    // values are still the real ones, so the other entries were written.
    EXPECT_EQ(Settings().find("preview.htm"), std::string::npos) << Settings();
    EXPECT_EQ(Settings().find("[Closing]"), Settings().rfind("[Closing]")) << Settings();
    EXPECT_NE(Settings().find("CloseOnMouseMove=True"), std::string::npos) << Settings();
}

// Every value is worked out before any is written: a size that cannot be written leaves
// no file with only the entries before it.
TEST_F(ScreenSaverSettingsTest, ASizeThatCannotBeWrittenWritesNothing) {
    screens.about = "about.htm";
    // 1e400 is beyond a double. Because all values are worked out before the first write, no
    // settings file appears at all.
    screens.aboutHeight = "1e400";
    try {
        Write();
        FAIL() << "no failure";
    } catch (const Failure& failure) {
        EXPECT_NE(failure.Description().find(
                      "The number 1e400 in \"1e400\" is beyond what a window size can be"),
                  std::string::npos)
            << failure.Description();
    }
    EXPECT_FALSE(Exists(settingsFile));
}

struct NumberCase {
    const char* typed;
    const char* decimalSeparator;
    const char* written;
};

// Worked cases: " 12.5 " with "," gives "12,5"; "1.2.3" stops at the second point and gives 1.2;
// "2e" ignores an exponent with no digits; "12,5" read with "." stops at the comma and gives 12.
// Results keep 15 significant digits, and large or small values switch to an E form with a sign
// and at least two exponent digits, such as "1E-05".
TEST(NumberTextTest, ReadsTheLeadingNumberAndWritesItShortest) {
    const NumberCase cases[] = {
        {"390", ".", "390"},
        {"390 px", ".", "390"},
        {"0400", ".", "400"},
        {"1e3", ".", "1000"},
        {"letters", ".", "0"},
        {"", ".", "0"},
        {" 12.5 ", ",", "12,5"},
        {"12.5", ".", "12.5"},
        {"1 2\t3\n4", ".", "1234"},  // blanks, tabs and line feeds count nowhere
        {"\r5", ".", "0"},           // a carriage return is no blank
        {"-0", ".", "0"},
        {"- 12.5e1", ".", "-125"},
        {"+.5", ",", "0,5"},
        {".", ".", "0"},
        {"1.2.3", ".", "1.2"},
        {"2e", ".", "2"},
        {"1E+2x", ".", "100"},
        {"12,5", ".", "12"},  // the reading takes only the decimal point
        {"3.14159265358979323846", ".", "3.14159265358979"},
        {"0.1", ".", "0.1"},
        {"123456789012345678", ".", "1.23456789012346E+17"},
        {"0.00001", ".", "1E-05"},
        {"1e-400", ".", "0"},  // too small for a double: nought, not too large
        {"-0.0001e-320", ".", "0"},
        {"100000e-400", ".", "0"},
    };
    for (const NumberCase& numberCase : cases) {
        EXPECT_EQ(NumberText(numberCase.typed, numberCase.decimalSeparator), numberCase.written)
            << "typed \"" << numberCase.typed << "\"";
    }
}

TEST(NumberTextTest, NumberBeyondADoubleIsAFailure) {
    for (const char* sTyped :
         {"1e999", "-1e400", "0.01e311", "1000e306", "1e99999999999999999999"}) {
        // NumberText throws while NumberTextProblem returns the message, and both refuse the same
        // inputs. "0.01e311" is 1e309, over the limit, while "0.001e311" is 1e308 and still in
        // range.
        EXPECT_THROW(NumberText(sTyped, "."), Failure) << sTyped;
        EXPECT_NE(NumberTextProblem(sTyped).find("is beyond what a window size can be"),
                  std::string::npos)
            << sTyped;
    }
    for (const char* sTyped : {"0.001e311", "1e-400", "390"}) {
        // Underflow such as 1e-400 reads as nought and is no problem, unlike overflow.
        EXPECT_EQ(NumberTextProblem(sTyped), "") << sTyped;
    }
}

}  // namespace
}  // namespace glimforge::test
