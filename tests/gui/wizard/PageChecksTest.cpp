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
    SetText("txtName", "Starry");
    Click("cmdNext");
    EXPECT_EQ(CurrentPage(), Page::Destination);
}

TEST_F(PageChecksTest, RefusedNameSaysWhyAndPageOneStays) {
    for (const char* typed : {"Stars", "  Stars  ", "      ", "Night*Sky", "AUX.night", "Night Sky."}) {
        SCOPED_TRACE(typed);
        SetText("txtName", typed);
        seams.messageBoxes.Expect({MessageId::NameRefused, MessageIcon::Information});
        Click("cmdNext");
        EXPECT_EQ(CurrentPage(), Page::Name);
        EXPECT_EQ(Text("txtName"), typed);
    }
}

struct StartupRow {
    const char* entry;
    bool accepted;
};

TEST_F(PageChecksTest, StartupEntryNeedsAListedFileOrAUrl) {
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
            Click("cmdBack");
        }
        EXPECT_EQ(Text("cboStartup"), row.entry);
    }
}

}  // namespace
}  // namespace glimforge::test
