/*
 * Runs the whole preflight check on small sites written into a temporary folder and checks the
 * findings it reports: kind, severity, source, line, reference and a part of the advice message.
 * The fixture writes each file and puts it on input.contentFiles. Run plans the package from input
 * and the app folder before checking it, so every test first fills input and then calls Run.
 * Tables cover the references of pages, sheets and drawings, screen entries, window sizes and
 * registration marks. Other tests cover closing options, unreadable files, size limits, the order
 * of findings and the package totals.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <optional>

#include "core/platform/NativePath.h"
#include "core/preflight/CheckLimits.h"
#include "core/preflight/Preflight.h"
#include "support/AppFolderFixture.h"
#include "support/MinimalImage.h"
#include "support/TempFolder.h"

namespace glimforge {
namespace {

using test::WriteTextFile;

const std::string kPageStart = "<!DOCTYPE html><html><head><meta charset=\"utf-8\"></head><body>\n";

// A small site: the pages and files of each test, in a folder of their own.
class PreflightTest : public ::testing::Test {
protected:
    // Writes the file and puts it on the content list.
    void List(const std::string& sName, const std::string& sContent, bool bMarked = false) {
        // bMarked is the entry's registration mark, checked against the file's export table in
        // RegistrationMarksAgainstTheExportTables.
        input.contentFiles.push_back({Write(sName, sContent), bMarked});
    }

    void ListPage(const std::string& sName, const std::string& sBody) {
        List(sName, kPageStart + sBody + "\n</body></html>\n");
    }

    // Writes into the test's own folder without listing the file, for files that must lie beside
    // the pages yet stay off the content list; returns the full path.
    std::string Write(const std::string& sName, const std::string& sContent) {
        WriteTextFile(m_site / sName, sContent);
        return m_site / sName;
    }

    // Plans and checks in one step; called again after input changes, it starts from the new
    // answers each time.
    PreflightReport Run() const { return RunPreflight(input, PlanPackage(input, appFolder.Path())); }

    // Keeps, in report order, the findings whose source equals the given name, such as a page's
    // file name or a screen's label.
    std::vector<Finding> FindingsOf(const PreflightReport& report,
                                    const std::string& sSource) const {
        std::vector<Finding> found;
        std::copy_if(report.findings.begin(), report.findings.end(), std::back_inserter(found),
                     [&](const Finding& finding) { return finding.source == sSource; });
        return found;
    }

    // The answers under test; each test fills them before calling Run.
    PackageAnswers input;
    // Supplies the app folder the package is planned from, including the setup kit files counted
    // in the totals.
    test::AppFolderFixture appFolder;

private:
    // The temporary folder every written file goes into.
    test::TempFolder m_site;
};

// One page of the site table: an empty kind means the page must produce no finding, and then
// reference and advice go unused.
struct SiteRow {
    const char* name;
    const char* body;  // on the page's line 2
    std::optional<FindingKind> kind;
    const char* reference;
    const char* advice;  // a part of the message
};

// sky.jpg, moon.png and night music.mid are listed, and comet.gif only lies beside the pages. A
// reference is decoded before it is matched: night%20music.mid?loop=1 loses its query and its %20
// becomes a blank, so it finds the listed file. Fragments and mailto: links name no file.
// References in style blocks and style attributes get the same checks as attributes, with advice
// to add the file on page 4.
TEST_F(PreflightTest, EachKindOfReferenceOfTheSite) {
    const SiteRow rows[] = {
        {"found", "<img src=\"sky.jpg\">", std::nullopt, "", ""},
        {"found through style url", "<div style=\"background: url('moon.png')\"></div>",
         std::nullopt, "", ""},
        {"found with escapes and a query", "<a href=\"night%20music.mid?loop=1\">", std::nullopt,
         "", ""},
        {"missing", "<img src=\"galaxy.jpg\">", FindingKind::MissingFile, "galaxy.jpg",
         "\"galaxy.jpg\" is neither on the content list nor beside the page"},
        {"missing but beside the page", "<img src=\"comet.gif\">", FindingKind::MissingFile,
         "comet.gif", "\"comet.gif\" lies beside the page but is not on the content list"},
        {"style block url", "<style>body { background: url(nebula.png) }</style>",
         FindingKind::MissingFile, "nebula.png", "Add the file on page 4"},
        {"style attribute url", "<p style=\"background-image: url( dust.png )\">",
         FindingKind::MissingFile, "dust.png", "Add the file on page 4"},
        {"subfolder of a listed file", "<img src=\"images/sky.jpg\">", FindingKind::FileInSubfolder,
         "images/sky.jpg", "one folder, without the folders it came from"},
        {"subfolder of an unlisted file", "<embed src=\"sounds\\owl.wav\">",
         FindingKind::FileInSubfolder, "sounds\\owl.wav",
         "Add \"owl.wav\" on page 4 and refer to it as \"owl.wav\""},
        {"absolute", "<img src=\"C:\\My Content\\sky.jpg\">", FindingKind::AbsolutePath,
         "C:\\My Content\\sky.jpg",
         "\"sky.jpg\" is on the content list: refer to it as \"sky.jpg\""},
        {"file address", "<bgsound src=\"file:///home/author/owl.wav\">", FindingKind::AbsolutePath,
         "file:///home/author/owl.wav", "not on the users' machines"},
        {"letter case only", "<img src=\"Moon.PNG\">", FindingKind::LetterCase, "Moon.PNG",
         "The content list has \"moon.png\""},
        {"web", "<script src=\"https://example.com/stars.js\"></script>", FindingKind::WebAddress,
         "https://example.com/stars.js", "Internet"},
        {"not files", "<a href=\"#top\"></a><a href=\"mailto:author@example.com\"></a>",
         std::nullopt, "", ""},
    };
    List("sky.jpg", "jpeg");
    List("moon.png", "png");
    List("night music.mid", "midi");
    Write("comet.gif", "gif, beside the pages but not listed");
    // Each row gets a page of its own, row0.htm and on, so its findings can be picked out by
    // source.
    for (size_t i = 0; i < std::size(rows); ++i) {
        ListPage("row" + std::to_string(i) + ".htm", rows[i].body);
    }

    const PreflightReport report = Run();

    for (size_t i = 0; i < std::size(rows); ++i) {
        const SiteRow& row = rows[i];
        const std::vector<Finding> found = FindingsOf(report, "row" + std::to_string(i) + ".htm");
        if (!row.kind) {
            // The message is streamed only when the expectation fails, that is when found is not
            // empty, so found[0] is then valid.
            EXPECT_TRUE(found.empty()) << row.name << ": " << found[0].message;
            continue;
        }
        ASSERT_EQ(found.size(), 1u) << row.name;
        EXPECT_EQ(found[0].kind, *row.kind) << row.name;
        EXPECT_EQ(found[0].page, kContentPage) << row.name;
        EXPECT_EQ(found[0].reference, row.reference) << row.name;
        EXPECT_EQ(found[0].line, 2u) << row.name;
        EXPECT_NE(found[0].message.find(row.advice), std::string::npos)
            << row.name << ": " << found[0].message;
    }
}

// One expected finding of a listed file, in the order the report gives them.
struct ListedFileRow {
    const char* source;
    unsigned line;
    FindingKind kind;
    const char* reference;
    const char* advice;  // a part of the message
};

TEST_F(PreflightTest, SheetsDrawingsAndBasesAreReadAsBrowsersReadThem) {
    List("sky.jpg", "jpeg");
    List("moon.png", "png");
    List("night.css",
         "@import \"more.css\";\nbody { background: url(images/sky.jpg) }\n"
         ".moon { background: url(Moon.PNG) } p {} @import \"late.css\";\n");
    List("star.svg",
         "<?xml version=\"1.0\"?>\n<svg xmlns=\"http://www.w3.org/2000/svg\">\n"
         "<image href=\"gone.png\"/><style><![CDATA[ r { fill: url(sky.jpg) } ]]></style></svg>\n");
    ListPage("base.htm",
             "<img src=\"images/../sky.jpg\"><base href=\"images/\"><img src=\"comet.png\">\n"
             "<img src=\"../moon.png\">");
    ListPage("web.htm", "<base href=\"http://example.com/sky/\"><img src=\"moon.png\">");
    ListPage("srcdoc.htm", "<iframe srcdoc=\"<img src=&quot;a.gif&quot;>\"></iframe>");
    const ListedFileRow expected[] = {
        {"night.css", 1, FindingKind::MissingFile, "more.css",
         "\"more.css\" is neither on the content list nor beside the style sheet"},
        {"night.css", 2, FindingKind::FileInSubfolder, "images/sky.jpg",
         "\"sky.jpg\" is on the content list: refer to it as \"sky.jpg\""},
        {"night.css", 3, FindingKind::LetterCase, "Moon.PNG", "The content list has \"moon.png\""},
        {"star.svg", 3, FindingKind::MissingFile, "gone.png", "beside the drawing"},
        {"base.htm", 2, FindingKind::FileInSubfolder, "comet.png",
         "Through the page's <base href=\"images/\">, this leads to \"images/comet.png\"."},
        {"web.htm", 2, FindingKind::WebAddress, "moon.png",
         "this leads to \"http://example.com/sky/moon.png\": Fetched from the Internet"},
        {"srcdoc.htm", 2, FindingKind::MissingFile, "a.gif", "Add the file on page 4"},
    };

    const PreflightReport report = Run();

    // The count shows that nothing beyond these seven is reported, among them late.css, sky.jpg in
    // star.svg and the two resolved paths of base.htm; the order follows the content list, then
    // the lines of each file.
    ASSERT_EQ(report.findings.size(), std::size(expected));
    for (size_t i = 0; i < std::size(expected); ++i) {
        const Finding& finding = report.findings[i];
        SCOPED_TRACE(expected[i].reference);
        EXPECT_EQ(finding.source, expected[i].source);
        EXPECT_EQ(finding.line, expected[i].line);
        EXPECT_EQ(finding.kind, expected[i].kind);
        EXPECT_EQ(finding.reference, expected[i].reference);
        EXPECT_NE(finding.message.find(expected[i].advice), std::string::npos) << finding.message;
    }
}

TEST_F(PreflightTest, FilesAndReferencesBeyondWhatTheCheckReadsAreToldSo) {
    List("huge.htm", "<img src=\"never.png\">");
    std::filesystem::resize_file(ToNativePath(input.contentFiles.back().path),
                                 kLargestCheckedFile + 1);
    ListPage("long.htm", "<img src=\"C:\\" + std::string(kLongestReference, 'a') + "\">");

    const PreflightReport report = Run();

    ASSERT_EQ(report.findings.size(), 2u);
    EXPECT_EQ(report.findings[0].kind, FindingKind::NotChecked);
    EXPECT_EQ(report.findings[0].severity, Severity::Note);
    EXPECT_NE(report.findings[0].message.find("more than the check reads (32 MB)"),
              std::string::npos);
    EXPECT_EQ(report.findings[1].kind, FindingKind::AbsolutePath);
    EXPECT_EQ(report.findings[1].reference, "C:\\" + std::string(197, 'a') + "\u2026");
    EXPECT_NE(report.findings[1].message.find("longer than any path can be"), std::string::npos);
}

// gone.png is missing (Warning), Index.htm is the page itself in other letter case (Note), and the
// web address is only information (Info).
TEST_F(PreflightTest, SeverityFollowsTheKind) {
    ListPage("index.htm",
             "<img src=\"gone.png\"><img src=\"Index.htm\"><img src=\"http://example.com/a.png\">");
    const PreflightReport report = Run();
    ASSERT_EQ(report.findings.size(), 3u);
    EXPECT_EQ(report.findings[0].severity, Severity::Warning);
    EXPECT_EQ(report.findings[1].severity, Severity::Note);
    EXPECT_EQ(report.findings[2].severity, Severity::Info);
}

TEST_F(PreflightTest, RepeatedReferenceIsToldOnceAtItsFirstLine) {
    ListPage(
        "index.htm",
        "<img src=\"gone.png\">\n<img src=\" gone.png\">\n<p style=\"background: url(gone.png)\">");
    const PreflightReport report = Run();
    ASSERT_EQ(report.findings.size(), 1u);
    EXPECT_EQ(report.findings[0].line, 2u);
}

TEST_F(PreflightTest, BrokenAndUnreadablePagesAreReportedAndTheOthersStillChecked) {
    ListPage("before.htm", "<img src=\"one.png\">");
    List("latin.htm", "<p>caf\xE9 <img src=\"two.png\"></p>");  // the code page, undeclared: fine
    List("declared.htm", kPageStart + "<p>caf\xE9</p>");
    // The length is passed because the text holds zero bytes, which would end it as a C string;
    // the same holds for the next line.
    List("utf16.htm", std::string("\xFF\xFE<\0h\0t\0m\0l\0>\0", 14));
    List("binary.htm", std::string("GIF89a\0\0\x01", 9));
    List("gone.htm", "<p>deleted after it was listed</p>");
    std::filesystem::remove(ToNativePath(input.contentFiles.back().path));
    ListPage("after.htm", "<img src=\"three.png\">");

    const PreflightReport report = Run();

    const std::pair<const char*, FindingKind> expected[] = {
        {"before.htm", FindingKind::MissingFile},  {"latin.htm", FindingKind::MissingFile},
        {"declared.htm", FindingKind::BrokenPage}, {"utf16.htm", FindingKind::BrokenPage},
        {"binary.htm", FindingKind::BrokenPage},   {"gone.htm", FindingKind::UnreadableFile},
        {"after.htm", FindingKind::MissingFile},
    };
    ASSERT_EQ(report.findings.size(), std::size(expected));
    for (size_t i = 0; i < std::size(expected); ++i) {
        EXPECT_EQ(report.findings[i].source, expected[i].first);
        EXPECT_EQ(report.findings[i].kind, expected[i].second) << expected[i].first;
        EXPECT_EQ(report.findings[i].severity, Severity::Warning) << expected[i].first;
    }
    // Index 2 is declared.htm and index 5 is gone.htm, in listing order.
    EXPECT_NE(report.findings[2].message.find("line 2 holds the byte 0xE9"), std::string::npos);
    EXPECT_NE(
        report.findings[5].message.find("Put the file back, or remove it from the list on page 4"),
        std::string::npos);
}

// entry points to the one ScreenEntries field the row sets; an empty screen means no finding is
// expected.
struct ScreenRow {
    const char* name;
    std::string ScreenEntries::*entry;
    const char* value;
    const char* screen;  // the finding's source; empty: no finding
    FindingKind kind;
    const char* advice;  // a part of the message
};

// Names are matched against the content list with blanks trimmed and case ignored, so
// SETTINGS.HTML is settings.html. The listed file must also be an HTML page, so moon.png and
// notes.htm.txt are listed yet still reported. Web addresses and blank entries give no finding; a
// word, a path, or an address without its colon is neither a listed name nor a web address.
TEST_F(PreflightTest, ScreensThatShowNoListedPage) {
    const FindingKind notHtml = FindingKind::ScreenNotHtml;
    const FindingKind unlisted = FindingKind::ScreenUnlisted;
    const ScreenRow rows[] = {
        {"page", &ScreenEntries::startup, "index.htm", "", notHtml, ""},
        {"picture", &ScreenEntries::startup, "moon.png", "Screen Saver", notHtml,
         "which is not an HTML page"},
        {"picture in other letter case, blanks around", &ScreenEntries::preview, " MOON.png ",
         "Preview", notHtml, "which is not an HTML page"},
        {"name that holds .htm", &ScreenEntries::about, "notes.htm.txt", "About", notHtml,
         "which is not an HTML page"},
        {"page in capitals", &ScreenEntries::properties, "SETTINGS.HTML", "", notHtml, ""},
        {"web address of a picture", &ScreenEntries::help, "http://example.com/moon.png", "",
         notHtml, ""},
        {"blank", &ScreenEntries::help, "   ", "", notHtml, ""},
        {"unlisted picture", &ScreenEntries::help, "sun.png", "Help", unlisted,
         "neither the name of a file on the content list nor a web address"},
        {"word", &ScreenEntries::preview, "prev", "Preview", unlisted,
         "The Preview File/URL \"prev\" is neither"},
        {"address without its colon", &ScreenEntries::properties, "http//example.com/props.htm",
         "Properties", unlisted, "write the whole address"},
        {"path of a listed picture", &ScreenEntries::help, "C:\\Night\\moon.png", "Help",
         unlisted, "neither"},
    };
    List("index.htm", kPageStart);
    List("settings.html", kPageStart);
    List("moon.png", "png");
    List("notes.htm.txt", "text");
    for (const ScreenRow& row : rows) {
        // A fresh ScreenEntries for each row, so only the row's one field is set and earlier rows
        // leave nothing behind.
        input.screens = ScreenEntries();
        input.screens.*row.entry = row.value;
        const PreflightReport report = Run();
        if (*row.screen == '\0') {
            EXPECT_TRUE(report.findings.empty()) << row.name;
            continue;
        }
        ASSERT_EQ(report.findings.size(), 1u) << row.name;
        const Finding& finding = report.findings[0];
        EXPECT_EQ(finding.kind, row.kind) << row.name;
        EXPECT_EQ(finding.severity, Severity::Note) << row.name;
        EXPECT_EQ(finding.page, kScreensPage) << row.name;
        EXPECT_EQ(finding.source, row.screen) << row.name;
        EXPECT_NE(finding.message.find(row.advice), std::string::npos)
            << row.name << ": " << finding.message;
    }
}

struct SizeRow {
    // The width text as given for the About window.
    const char* typed;
    const char* advice;  // a part of the message; empty: no finding
};

// The sizes as NumberText writes them into the settings file.
TEST_F(PreflightTest, WindowSizesThatAreNoPositiveWholeNumber) {
    // Numbers with blanks, a unit or an exponent pass as positive whole numbers; text that reads
    // as no number, the empty text included, is read as 0. Zero and negatives are not positive,
    // and 390.5 is positive but not whole, which the message says the screen saver rounds.
    const SizeRow rows[] = {
        {"390", ""},
        {" 390 px", ""},
        {"1e3", ""},
        {"abc", "The About width \"abc\" is read as 0, which is not a positive number"},
        {"", "is read as 0, which is not a positive number"},
        {"-5", "is read as -5, which is not a positive number of pixels: the screen saver opens "
               "the About window at its smallest size"},
        {"0", "is read as 0"},
        {"390.5", "is read as 390.5, which is not a whole number of pixels: the screen saver "
                  "rounds it"},
    };
    List("about.htm", kPageStart);
    for (const SizeRow& row : rows) {
        input.screens = ScreenEntries();
        // The About page is set on every row, because sizes count only with their page.
        input.screens.about = "about.htm";
        input.screens.aboutWidth = row.typed;
        const PreflightReport report = Run();
        if (*row.advice == '\0') {
            EXPECT_TRUE(report.findings.empty()) << row.typed;
            continue;
        }
        ASSERT_EQ(report.findings.size(), 1u) << row.typed;
        const Finding& finding = report.findings[0];
        EXPECT_EQ(finding.kind, FindingKind::WindowSize) << row.typed;
        EXPECT_EQ(finding.severity, Severity::Warning) << row.typed;
        EXPECT_EQ(finding.page, kScreensPage) << row.typed;
        EXPECT_EQ(finding.source, "About") << row.typed;
        EXPECT_EQ(finding.reference, row.typed);
        EXPECT_NE(finding.message.find(row.advice), std::string::npos)
            << row.typed << ": " << finding.message;
    }
}

// Without its page a window's sizes are not written, so they do not matter.
TEST_F(PreflightTest, SizesCountOnlyWithTheirPage) {
    // Two bad sizes with neither page set give nothing; setting the Properties page to a web
    // address makes its -5 height count, while the About width still has no page.
    input.screens.aboutWidth = "abc";
    input.screens.propertiesHeight = "-5";
    EXPECT_TRUE(Run().findings.empty());
    input.screens.properties = "http://example.com/properties.htm";
    const PreflightReport report = Run();
    ASSERT_EQ(report.findings.size(), 1u);
    EXPECT_EQ(report.findings[0].source, "Properties");
    EXPECT_NE(report.findings[0].message.find("The Properties height \"-5\""), std::string::npos);
}

TEST_F(PreflightTest, AllClosingOptionsOffLeaveNoWayToClose) {
    // Each option on its own is enough, tried one at a time; only all four off give the single
    // NoClosingOption finding.
    for (std::size_t iOn = 0; iOn < input.closingOptions.size(); ++iOn) {
        input.closingOptions = {false, false, false, false};
        input.closingOptions[iOn] = true;
        EXPECT_TRUE(Run().findings.empty()) << "option " << iOn + 1 << " on";
    }
    input.closingOptions = {false, false, false, false};
    const PreflightReport report = Run();
    ASSERT_EQ(report.findings.size(), 1u);
    const Finding& finding = report.findings[0];
    EXPECT_EQ(finding.kind, FindingKind::NoClosingOption);
    EXPECT_EQ(finding.severity, Severity::Warning);
    EXPECT_EQ(finding.page, kClosingPage);
    EXPECT_NE(finding.message.find("it closes on a key press all the same"), std::string::npos);
}

// content is the file's bytes, marked its registration mark, and kind the expected finding, empty
// for none.
struct MarkRow {
    const char* name;
    std::string content;
    bool marked;
    std::optional<FindingKind> kind;
};

// sControl exports DllGetClassObject and DllRegisterServer, sLibrary only Twinkle. An unmarked
// control named .ocx or .dll, in any case, is reported as missing its mark; control.bin has no
// such name, so nothing is reported. A mark fails on a library without DllRegisterServer, on the
// image built with its second flag off despite its export, and on a text file.
TEST_F(PreflightTest, RegistrationMarksAgainstTheExportTables) {
    const std::string sControl =
        test::MinimalImage({false, true, {"DllGetClassObject", "DllRegisterServer"}});
    const std::string sLibrary = test::MinimalImage({true, true, {"Twinkle"}});
    const MarkRow rows[] = {
        {"marked.ocx", sControl, true, std::nullopt},
        {"unmarked.ocx", sControl, false, FindingKind::RegistrationMissing},
        {"unmarked.DLL", sControl, false, FindingKind::RegistrationMissing},
        {"control.bin", sControl, false, std::nullopt},  // neither marked nor named as a control
        {"plain.dll", sLibrary, false, std::nullopt},
        {"plain-marked.dll", sLibrary, true, FindingKind::RegistrationFails},
        {"program.ocx", test::MinimalImage({false, false, {"DllRegisterServer"}}), true,
         FindingKind::RegistrationFails},
        {"readme.txt", "text", true, FindingKind::RegistrationFails},
    };
    for (const MarkRow& row : rows) {
        List(row.name, row.content, row.marked);
    }
    const PreflightReport report = Run();
    for (const MarkRow& row : rows) {
        const std::vector<Finding> found = FindingsOf(report, row.name);
        // The count comes first so found[0] is read only when a finding is expected; it also rules
        // out a second finding for any file.
        ASSERT_EQ(found.size(), row.kind ? 1u : 0u) << row.name;
        if (row.kind) {
            EXPECT_EQ(found[0].kind, *row.kind) << row.name;
            EXPECT_EQ(found[0].reference, row.name) << row.name;
        }
    }
    // These read [0] without a check of their own because the loop above asserted one finding for
    // each of these files.
    EXPECT_NE(
        FindingsOf(report, "plain-marked.dll")[0].message.find("does not export DllRegisterServer"),
        std::string::npos);
    EXPECT_NE(FindingsOf(report, "readme.txt")[0].message.find("not a Windows DLL or OCX"),
              std::string::npos);
}

// The three content files are counted with their exact sizes, so contentBytes is kPageStart's
// length plus 1000 plus 250000.
TEST_F(PreflightTest, TotalsCountTheContentFilesWithinTheWholePackage) {
    List("index.htm", kPageStart);
    List("moon.png", std::string(1000, 'm'));
    List("chime.wav", std::string(250000, 'c'));
    const PreflightReport report = Run();
    EXPECT_EQ(report.totals.contentFiles, 3u);
    EXPECT_EQ(report.totals.contentBytes, kPageStart.size() + 1000 + 250000);
    std::uintmax_t kitBytes = 0;
    for (const std::string& sTemplate : test::kSetupKitTemplates) {
        kitBytes += std::filesystem::file_size(ToNativePath(appFolder.SetupKitFile(sTemplate)));
    }
    // The host and the nine kit files, the setup list among them, and the settings file.
    EXPECT_EQ(report.totals.files, 3u + 11u);
    // Bytes are the content plus the kit templates as they lie in the app folder.
    EXPECT_EQ(report.totals.bytes, report.totals.contentBytes + kitBytes);
}

// Also across the groups of files checked side by side: more files than one group holds.
TEST_F(PreflightTest, FindingsFollowTheContentList) {
    // Blanks before the img give the pages five sizes by i % 5, 0, 4000, 8000, 12000 and 16000
    // bytes, yet the findings must come one per page in listing order.
    std::vector<std::string> expected;
    for (int i = 0; i < 300; ++i) {
        const std::string sMissing = "missing" + std::to_string(i) + ".png";
        ListPage("page" + std::to_string(i) + ".htm",
                 std::string(i % 5 * 4000, ' ') + "<img src=\"" + sMissing + "\">");
        expected.push_back(sMissing);
    }
    const PreflightReport report = Run();
    std::vector<std::string> references;
    for (const Finding& finding : report.findings) {
        references.push_back(finding.reference);
    }
    EXPECT_EQ(references, expected);
}

TEST_F(PreflightTest, NothingListedFindsNothing) {
    // With an empty content list and the default answers nothing is found and nothing counted.
    const PreflightReport report = Run();
    EXPECT_TRUE(report.findings.empty());
    EXPECT_EQ(report.totals.contentFiles, 0u);
}

}  // namespace
}  // namespace glimforge
