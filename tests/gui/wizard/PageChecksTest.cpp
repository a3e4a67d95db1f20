/*
 * Tests the checks that Next makes on the Name page and on the Screens page. A refused entry must
 * show the expected box, keep its page and leave the text as typed. An accepted entry must move to
 * the next page.
 */
#include <QLineEdit>

#include "core/platform/NativePath.h"
#include "support/WizardFixture.h"

namespace glimforge::test {
namespace {

class PageChecksTest : public WizardFixture {
protected:
    void SetUp() override {
        WizardFixture::SetUp();
        OpenWizard();
    }
};

TEST_F(PageChecksTest, NameOfSixLettersLeavesPageOne) {
    // Set against "Stars" being refused below, this shows a six-letter name passing.
    SetText("txtName", "Starry");
    Click("cmdNext");
    EXPECT_EQ(CurrentPage(), Page::Destination);
}

TEST_F(PageChecksTest, RefusedNameSaysWhyAndPageOneStays) {
    for (const char* typed :
         {"Stars", "  Stars  ", "      ", "Night*Sky", "AUX.night", "Night Sky."}) {
        SCOPED_TRACE(typed);
        SetText("txtName", typed);
        seams.messageBoxes.Expect({MessageId::NameRefused, MessageIcon::Information});
        Click("cmdNext");
        EXPECT_EQ(CurrentPage(), Page::Name);
        // A refused name is not trimmed or altered; blanks stay as typed.
        EXPECT_EQ(Text("txtName"), typed);
    }
}

struct StartupRow {
    const char* entry;
    bool accepted;
};

TEST_F(PageChecksTest, StartupEntryNeedsAListedFileOrAUrl) {
    // The startup entry is matched case-insensitively against the listed content file ("INDEX.HTM"
    // for "Index.htm") or taken as an address; a trailing blank is not trimmed here, so "Index.htm
    // " is refused.
    const std::string sContentFile = JoinPath(workFolder.Path(), "Index.htm");
    WriteTextFile(sContentFile, "<html></html>");
    GoToPage(Page::Content);
    AddContentFiles({QString::fromStdString(sContentFile)});
    GoToPage(Page::Screens);
    const StartupRow rows[] = {
        {"INDEX.HTM", true},
        {"https://example.com/stars/", true},
        {"Index.htm ", false},
        {"", false},
    };
    for (const StartupRow& row : rows) {
        SCOPED_TRACE(row.entry);
        SetText("cboStartup", row.entry);
        if (!row.accepted) {
            seams.messageBoxes.Expect({MessageId::StartupRefused, MessageIcon::Information});
        }
        Click("cmdNext");
        EXPECT_EQ(CurrentPage(), row.accepted ? Page::Closing : Page::Screens);
        if (row.accepted) {
            // Back returns to the Screens page so that each row starts from the same place.
            Click("cmdBack");
        }
        EXPECT_EQ(Text("cboStartup"), row.entry);
    }
}

// What the settings file cannot hold is refused on page 5, naming the box: a line break
// would write lines of its own into it.
TEST_F(PageChecksTest, ScreenEntryTheSettingsFileCannotHoldIsRefused) {
    GoToPage(Page::Screens);
    // A valid startup entry means only the box under test can cause the refusal.
    SetText("cboStartup", "http://example.com/night-sky/");
    const std::pair<const char*, QString> refused[] = {
        {"cboPreview", "preview.htm\n[Closing]\nCloseOnMouseMove=False"},
        {"cboAbout", "about.htm\r"},
        {"cboHelp", QString::fromUtf8("http://\xE4\xBE\x8B.jp/")},
        {"txtAboutHeight", "1e400"},
    };
    for (const auto& [sBox, sText] : refused) {
        SCOPED_TRACE(sBox);
        const QString sBefore = Text(sBox);
        SetText(sBox, sText);
        seams.messageBoxes.Expect({MessageId::ScreenEntryRefused, MessageIcon::Warning});
        Click("cmdNext");
        EXPECT_EQ(CurrentPage(), Page::Screens);
        // Restoring the box means the next row's refusal can come only from its own box.
        SetText(sBox, sBefore);
    }
    SetText("txtAboutHeight", "1e-400");  // too small: nought
    Click("cmdNext");
    EXPECT_EQ(CurrentPage(), Page::Closing);
}

}  // namespace
}  // namespace glimforge::test
