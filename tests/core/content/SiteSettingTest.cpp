/*
 * Tests ReadSiteSetting against a table of settings files, each written as settings.ini into a
 * fresh temporary app folder, or left out. Each row checks two things: the address it reads, which
 * falls back to the shipped pages when none is set, and any refusal text. The remaining tests
 * cover a folder standing in the file's place, how ShippedSiteAddress escapes a path on each
 * platform, and how SitePage turns a site address and page name into a page address.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <optional>

#include "core/content/HelpDocuments.h"
#include "core/content/SiteSetting.h"
#include "core/platform/NativePath.h"
#include "support/TempFolder.h"

namespace glimforge::test {
namespace {

struct SettingCase {
    const char* name;
    std::optional<std::string> file;  // the settings file's bytes; none: no file
    const char* address;              // empty: the shipped pages
    const char* refusal;              // a part of the refusal; empty: none
};

// GoogleTest calls this to print a parameter, so a failing row is shown by its name rather than by
// its raw bytes.
void PrintTo(const SettingCase& row, std::ostream* out) {
    *out << row.name;
}

class SiteSettingTest : public ::testing::TestWithParam<SettingCase> {};

TEST_P(SiteSettingTest, ReadsTheAddressOrFallsBackToTheShippedPages) {
    const TempFolder appFolder;
    if (GetParam().file) {
        WriteTextFile(appFolder / "settings.ini", *GetParam().file);
    }
    const SiteSetting setting = ReadSiteSetting(appFolder.Path());
    // An empty expected address means the shipped-pages address computed for the same folder, so
    // refused rows are also checked to leave the fallback in place.
    EXPECT_EQ(setting.address,
              *GetParam().address ? GetParam().address : ShippedSiteAddress(appFolder.Path()));
    // The refusal is matched by substring, so only the quoted fragment is fixed and the wording
    // around it may change.
    if (*GetParam().refusal) {
        EXPECT_NE(setting.refusal.find(GetParam().refusal), std::string::npos) << setting.refusal;
        // The refusal must also contain the full path of settings.ini so the user can find the
        // file.
        EXPECT_NE(setting.refusal.find(appFolder / "settings.ini"), std::string::npos)
            << "names the file";
    } else {
        // Rows that are accepted, including comments-only and an empty SiteAddress value, must
        // produce no refusal at all.
        EXPECT_EQ(setting.refusal, "");
    }
}

// Every row with a refusal expects an empty address, that is, the shipped pages; a refused setting
// never keeps a partly read address.
const SettingCase kSettings[] = {
    {"NoFile", std::nullopt, "", ""},
    {"OnlyComments", "; SiteAddress=https://www.example.com/\r\n# nothing set\r\n", "", ""},
    {"WebSite", "\xEF\xBB\xBF[Help]\r\n  SiteAddress = https://savers.example/glimforge/  \r\n",
     "https://savers.example/glimforge/", ""},
    {"SectionAndKeyInAnyCase", "[HELP]\nsiteaddress=http://intranet/savers/\n",
     "http://intranet/savers/", ""},
    {"FileAddress", "[Help]\nSiteAddress=file:///srv/savers/pages/\n", "file:///srv/savers/pages/",
     ""},
    {"EmptyAddress", "[Help]\nSiteAddress=\n", "", ""},
    {"NoSlashAtTheEnd", "[Help]\nSiteAddress=https://savers.example/glimforge\n", "",
     "line 2 gives the site address \"https://savers.example/glimforge\", which does not end in a "
     "slash"},
    {"NotAnAddress", "[Help]\nSiteAddress=www.savers.example/\n", "", "is neither a web address"},
    {"NoServer", "[Help]\nSiteAddress=https:///pages/\n", "", "names no web server"},
    {"BlankInside", "[Help]\nSiteAddress=https://savers.example/my pages/\n", "",
     "write a blank in an address as %20"},
    {"ControlCharacter", "[Help]\nSiteAddress=https://savers.example/\x01/\n", "",
     "line 2 holds a control character"},
    {"NotUtf8", "[Help]\nSiteAddress=https://savers.example/caf\xE9/\n", "",
     "line 2 is not UTF-8 text"},
    {"MisspeltSetting", "[Help]\nSiteAdress=https://savers.example/\n", "",
     "line 2 gives \"SiteAdress\" in [Help], a setting Glimforge does not have"},
    {"OutsideItsSection", "SiteAddress=https://savers.example/\n", "", "before any [section]"},
    {"GivenTwice", "[Help]\nSiteAddress=https://a.example/\nSiteAddress=https://b.example/\n", "",
     "line 3 gives SiteAddress a second time"},
    {"NotASetting", "[Help]\nhttps://savers.example/\n", "",
     "line 2 is neither a [section], a setting"},
};

// The row name becomes the test name, so row names must stay unique and hold only letters and
// digits.
INSTANTIATE_TEST_SUITE_P(Files, SiteSettingTest, ::testing::ValuesIn(kSettings),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(SiteSettingFileTest, FileThatCannotBeReadSetsNothing) {
    const TempFolder appFolder;
    // A folder in the file's place.
    std::filesystem::create_directories(ToNativePath(appFolder / "settings.ini"));
    // An entry that cannot be read as a file is treated like no file: shipped pages and no
    // refusal.
    const SiteSetting setting = ReadSiteSetting(appFolder.Path());
    EXPECT_EQ(setting.address, ShippedSiteAddress(appFolder.Path()));
    EXPECT_EQ(setting.refusal, "");
}

TEST(SiteSettingFileTest, ShippedPagesAreAFileAddressThatEscapesWhatAnAddressCannotHold) {
#ifdef _WIN32
    // A drive path turns backslashes into slashes, escapes each blank as %20, and gets "site/"
    // appended after three slashes.
    EXPECT_EQ(ShippedSiteAddress("C:\\Program Files\\Glim Forge"),
              "file:///C:/Program%20Files/Glim%20Forge/site/");
    // A network path puts the server in the host position, giving two slashes rather than three.
    EXPECT_EQ(ShippedSiteAddress("\\\\server\\tools\\Glimforge"),
              "file://server/tools/Glimforge/site/");
#else
    // Bytes outside plain ASCII are escaped one by one, and '#' becomes %23 so it cannot start a
    // fragment.
    EXPECT_EQ(ShippedSiteAddress("/opt/Glim Forge/caf\xC3\xA9#1"),
              "file:///opt/Glim%20Forge/caf%C3%A9%231/site/");
#endif
}

TEST(SiteSettingFileTest, HomePageOfAFolderIsItsIndexAndOfAWebSiteTheAddress) {
    // With an empty page name, a file: folder address gets index.htm appended, while a web address
    // is returned as it stands.
    EXPECT_EQ(SitePage("file:///opt/glimforge/site/", ""), "file:///opt/glimforge/site/index.htm");
    EXPECT_EQ(SitePage("https://savers.example/", ""), "https://savers.example/");
    EXPECT_EQ(SitePage("https://savers.example/", "faq.htm"), "https://savers.example/faq.htm");
}

}  // namespace
}  // namespace glimforge::test
