/*
 * Prepares the Finish page of a wizard whose content page refers to one missing picture
 * (`galaxy.jpg`) and to one listed picture written in different letter case (`Moon.PNG` against
 * `moon.png`). The tests check the pre-flight summary label, where the added controls sit, that
 * the check runs again after the content changes, and the modal findings window. The second test
 * shows that the missing picture is the warning, because adding it leaves only the note.
 */
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>

#include "core/platform/NativePath.h"
#include "gui/widgets/Twips.h"
#include "support/WizardFixture.h"

namespace glimforge::test {
namespace {

// Page 7 with a page that refers to a missing picture and to a listed one in other case.
class PreflightSummaryTest : public WizardFixture {
protected:
    void SetUp() override {
        WizardFixture::SetUp();
        OpenWizard();
        GoToPage(Page::Content);
        AddContentFiles(
            {ContentFile("index.htm", "<img src=\"galaxy.jpg\">\n<img src=\"Moon.PNG\">"),
             ContentFile("moon.png", "png")});
        GoToPage(Page::Finish);
    }

    // Writes the file under the work folder's content directory and returns its path as a QString,
    // ready for `AddContentFiles`.
    QString ContentFile(const std::string& sName, const std::string& sContent) {
        const std::string sPath = JoinPath(workFolder / "content", sName);
        WriteTextFile(sPath, sContent);
        return QString::fromStdString(sPath);
    }

    // Returns the widget's rectangle in its parent's coordinates, in pixels.
    QRect Geometry(const QString& sControl) const { return Find<QWidget>(sControl)->geometry(); }
};

TEST_F(PreflightSummaryTest, SummaryCountsTheFindingsInTheFreeAreaAndFinishStaysPossible) {
    EXPECT_EQ(Text("lblPreflight"), "Pre-flight check: 1 warning, 1 note");
    EXPECT_TRUE(IsEnabled("cmdGenSetup"));
    EXPECT_TRUE(IsEnabled("cmdPreflightDetails"));

    // The page's own controls stay where the layout has them; the new ones lie above them.
    EXPECT_EQ(Geometry("lblSetup8").topLeft(), QPoint(Twips(2040), Twips(1440)));
    EXPECT_EQ(Geometry("cmdSaveAnswers"), TwipsRect(2040, 1800, 1455, 375));
    // The page's free area: both added controls must lie inside it and end above `lblSetup8`, and
    // they must not overlap each other.
    const QRect panel = TwipsRect(0, 0, 6855, 2175);
    for (const QString sAdded : {"lblPreflight", "cmdPreflightDetails"}) {
        SCOPED_TRACE(sAdded.toStdString());
        EXPECT_TRUE(panel.contains(Geometry(sAdded)));
        EXPECT_LE(Geometry(sAdded).bottom(), Geometry("lblSetup8").top());
    }
    EXPECT_FALSE(Geometry("lblPreflight").intersects(Geometry("cmdPreflightDetails")));
}

TEST_F(PreflightSummaryTest, TheCheckRunsAgainEachTimeThePageShows) {
    // The page is left with Back presses rather than a jump, so that returning to Finish shows the
    // page again.
    while (CurrentPage() != Page::Content) {
        Click("cmdBack");
    }
    // With `galaxy.jpg` now listed, the warning about the missing picture goes away and only the
    // note about letter case remains.
    AddContentFiles({ContentFile("galaxy.jpg", "jpg")});
    GoToPage(Page::Finish);

    EXPECT_EQ(Text("lblPreflight"), "Pre-flight check: 1 note");
}

TEST_F(PreflightSummaryTest, DetailsOpenOverTheWizardInItsFontAndClose) {
    // The expectation has to be registered before the click, because the findings window is modal
    // and the callback runs while it is open.
    seams.modalWindows.Expect([&](QDialog& window) {
        EXPECT_EQ(window.parentWidget(), wizard.get());
        EXPECT_EQ(window.font().pointSizeF(), 8.0);
        // Two rows, one for each finding in the summary.
        EXPECT_EQ(window.findChild<QTableWidget*>("tblFindings")->rowCount(), 2);
        // The two content files, the host, the nine kit files and the settings file.
        EXPECT_TRUE(window.findChild<QLabel*>("lblTotals")
                        ->text()
                        .startsWith("The package will hold 13 files of about 274 bytes (2 "
                                    "content files of 46 bytes)"));
        // Closing from inside the callback lets the modal call return so that the test can go on.
        QTest::mouseClick(window.findChild<QPushButton*>("cmdClose"), Qt::LeftButton);
    });
    Click("cmdPreflightDetails");

    // Only the findings window was shown, and the wizard stays on the Finish page.
    EXPECT_EQ(seams.modalWindows.Shown(), QStringList{"frmPreflightFindings"});
    EXPECT_EQ(CurrentPage(), Page::Finish);
}

}  // namespace
}  // namespace glimforge::test
