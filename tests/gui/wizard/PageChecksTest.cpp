#include <QLineEdit>

#include "core/platform/NativePath.h"
#include "support/WizardFixture.h"

namespace glimforge::test {
namespace {

const QString kNameTooShort = "You must supply a screen saver name of at least 6 characters in length.";
const QString kStartupRefused =
    "The startup file/url field must contain a filename from the list of files within your screen saver or it "
    "must contain a valid URL.";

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
    EXPECT_EQ(wizard->Page(), 2);
}

struct RefusedName {
    const char* typed;
    QString message;
    bool wholeMessage;  // or only a part of it
};

TEST_F(PageChecksTest, RefusedNameSaysWhyAndPageOneStays) {
    const RefusedName rows[] = {
        {"Stars", kNameTooShort, true},
        {"  Stars  ", kNameTooShort, true},
        {"      ", kNameTooShort, true},
        {"Night*Sky", "The screen saver name holds the character \"*\"", false},
        {"AUX.night", "The screen saver name is \"AUX\", a name Windows reserves for a device", false},
        {"Night Sky.", "The screen saver name ends in a dot", false},
    };
    for (const RefusedName& row : rows) {
        SCOPED_TRACE(row.typed);
        SetText("txtName", row.typed);
        if (row.wholeMessage) {
            seams.messageBoxes.Expect({row.message, MessageIcon::Information});
        } else {
            seams.messageBoxes.ExpectContaining({row.message, MessageIcon::Information});
        }
        Click("cmdNext");
        EXPECT_EQ(wizard->Page(), 1);
        EXPECT_EQ(Text("txtName"), row.typed);
    }
}

struct StartupRow {
    const char* entry;
    bool accepted;
};

TEST_F(PageChecksTest, StartupEntryNeedsAListedFileOrAUrl) {
    const std::string sContentFile = JoinPath(workFolder.Path(), "Index.htm");
    WriteTextFile(sContentFile, "<html></html>");
    GoToPage(4);
    wizard->AddFileToList(QString::fromStdString(sContentFile));
    GoToPage(5);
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
            seams.messageBoxes.Expect({kStartupRefused, MessageIcon::Information});
        }
        Click("cmdNext");
        EXPECT_EQ(wizard->Page(), row.accepted ? 6 : 5);
        if (row.accepted) {
            Click("cmdBack");
        }
        EXPECT_EQ(Text("cboStartup"), row.entry);
    }
}

}  // namespace
}  // namespace glimforge::test
