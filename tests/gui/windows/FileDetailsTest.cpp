/*
 * Checks the File Details window from the wizard's Content page. ListFile writes a file of a given
 * size, lets the scripted file dialog choose it, adds it and selects the last row. OpenDetails
 * queues an action that works the window and then closes it by its title bar, then clicks File
 * Details. The tests cover the path, the size and long date in the current locale, and the ActiveX
 * flag, which is kept across closings and keyed by file name. They also cover a double-click on an
 * entry, Help, and the cases that open no window.
 */
#include <QCheckBox>
#include <QDateTime>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QLocale>
#include <QPushButton>
#include <QTest>

#include "core/platform/NativePath.h"
#include "support/LocaleScope.h"
#include "support/WizardFixture.h"

namespace glimforge::test {
namespace {

class FileDetailsTest : public WizardFixture {
protected:
    void SetUp() override {
        WizardFixture::SetUp();
        OpenWizard();
        GoToPage(Page::Content);
    }

    // Lists a content file of the given size and selects it.
    QString ListFile(const std::string& sName, size_t iBytes) {
        const std::string sPath = JoinPath(workFolder / "content", sName);
        WriteTextFile(sPath, std::string(iBytes, 'x'));
        seams.fileDialogs.Choose({QString::fromStdString(sPath)});
        Click("cmdAddFile");
        auto* list = Find<QListWidget>("lstFiles");
        // The file just added is taken to be the last row, and it is selected so that File Details
        // acts on it.
        list->setCurrentRow(list->count() - 1);
        return QString::fromStdString(sPath);
    }

    // Opens File Details, lets the action work the window, then closes it by its title bar.
    void OpenDetails(std::function<void(QDialog&)> action) {
        seams.modalWindows.Expect([action](QDialog& window) {
            action(window);
            // Closing by close() is the title bar's way, so every flag set in the action must
            // survive it.
            window.close();
        });
        Click("cmdFileDetails");
    }

    static QCheckBox* ActiveX(QDialog& window) { return window.findChild<QCheckBox*>("chkActiveX"); }
    static QString Information(QDialog& window) { return window.findChild<QLabel*>("lblFileInformation")->text(); }
};

TEST_F(FileDetailsTest, ShowsPathSizeAndLongDate) {
    // The German locale groups thousands with dots, so 1234567 bytes reads 1.234.567. The date
    // uses the same locale's long form and follows three blanks.
    const LocaleScope german(QLocale(QLocale::German, QLocale::Germany));
    const QString sPath = ListFile("stars.gif", 1234567);
    const QString sDate = QLocale().toString(QFileInfo(sPath).lastModified().date(), QLocale::LongFormat);
    OpenDetails([&](QDialog& window) {
        EXPECT_EQ(window.windowTitle(), "File Details");
        EXPECT_EQ(window.findChild<QLineEdit*>("txtFilePathName")->text(), sPath);
        EXPECT_EQ(Information(window), "1.234.567 Bytes   " + sDate);
        EXPECT_FALSE(ActiveX(window)->isChecked());
    });
}

TEST_F(FileDetailsTest, EmptyFileShowsNoughtBytes) {
    ListFile("empty.htm", 0);
    OpenDetails([&](QDialog& window) { EXPECT_TRUE(Information(window).startsWith("0 Bytes   ")); });
}

TEST_F(FileDetailsTest, FlagSurvivesTheTitleBarAndASecondOpening) {
    ListFile("control.ocx", 10);
    OpenDetails([](QDialog& window) { QTest::mouseClick(ActiveX(window), Qt::LeftButton); });
    bool bShownTicked = false;
    OpenDetails([&](QDialog& window) { bShownTicked = ActiveX(window)->isChecked(); });
    EXPECT_TRUE(bShownTicked);
}

TEST_F(FileDetailsTest, DoubleClickOpensTheDetailsOfTheClickedEntry) {
    ListFile("index.htm", 10);
    const QString sPath = ListFile("stars.gif", 10);
    auto* list = Find<QListWidget>("lstFiles");
    list->setCurrentRow(0);
    const QRect entry = list->visualItemRect(list->item(1));
    QString sShown;
    seams.modalWindows.Expect([&](QDialog& window) {
        sShown = window.findChild<QLineEdit*>("txtFilePathName")->text();
        window.close();
    });
    // The current row was set to the first entry, so the path shown can only come from the entry
    // clicked. The single click comes before the double-click at the same point.
    QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::NoModifier, entry.center());
    QTest::mouseDClick(list->viewport(), Qt::LeftButton, Qt::NoModifier, entry.center());
    EXPECT_EQ(sShown, sPath);
}

TEST_F(FileDetailsTest, DeletedFileOpensNoWindowAndSaysNothing) {
    const QString sPath = ListFile("gone.htm", 10);
    // The file is removed after it is listed, so the list still shows it but the details have
    // nothing to read.
    std::filesystem::remove(ToNativePath(sPath.toStdString()));
    Click("cmdFileDetails");  // the scripted seams fail the test on any window or box
    EXPECT_TRUE(seams.modalWindows.Shown().isEmpty());
}

TEST_F(FileDetailsTest, NothingSelectedOpensNothing) {
    ListFile("index.htm", 10);
    // With no selection the button shows nothing, not even a box.
    Find<QListWidget>("lstFiles")->clearSelection();
    Click("cmdFileDetails");
    EXPECT_TRUE(seams.modalWindows.Shown().isEmpty());
}

TEST_F(FileDetailsTest, HelpOpensTheHelpPageAndTheWindowStaysOpen) {
    ListFile("index.htm", 10);
    bool bOpenAfterHelp = false;
    OpenDetails([&](QDialog& window) {
        QTest::mouseClick(window.findChild<QPushButton*>("cmdHelp"), Qt::LeftButton);
        bOpenAfterHelp = window.isVisible();
    });
    EXPECT_TRUE(bOpenAfterHelp);
    // Help goes through the browser seam to help.htm in the program's help folder.
    EXPECT_EQ(seams.browser.Opened(), std::vector<std::string>{JoinPath(appFolder / "help", "help.htm")});
}

TEST_F(FileDetailsTest, OkClosesTheWindowAndKeepsTheFlag) {
    ListFile("control.ocx", 10);
    seams.modalWindows.Expect([](QDialog& window) {
        QTest::mouseClick(ActiveX(window), Qt::LeftButton);
        QTest::keyClick(&window, Qt::Key_Escape);  // no cancel button: Esc leaves it open
        EXPECT_TRUE(window.isVisible());
        // OK closes the window itself; no close() follows here, unlike in OpenDetails.
        QTest::mouseClick(window.findChild<QPushButton*>("cmdOK"), Qt::LeftButton);
    });
    Click("cmdFileDetails");
    bool bShownTicked = false;
    OpenDetails([&](QDialog& window) { bShownTicked = ActiveX(window)->isChecked(); });
    EXPECT_TRUE(bShownTicked);
}

// A record outlives its file on the list; another file of that name listed later
// is the one whose details show, and the flag carries over by name.
TEST_F(FileDetailsTest, RecordFollowsTheFileOfThatNameListedNow) {
    ListFile("control.ocx", 10);
    OpenDetails([](QDialog& window) { QTest::mouseClick(ActiveX(window), Qt::LeftButton); });
    // Removing the file leaves its record, which is keyed by name. A newer control.ocx from
    // another folder is then added and, as the only entry, selected at row 0.
    Click("cmdRemoveFile");
    const std::string sNewer = JoinPath(workFolder / "newer", "control.ocx");
    WriteTextFile(sNewer, std::string(2000, 'x'));
    seams.fileDialogs.Choose({QString::fromStdString(sNewer)});
    Click("cmdAddFile");
    Find<QListWidget>("lstFiles")->setCurrentRow(0);

    OpenDetails([&](QDialog& window) {
        EXPECT_EQ(window.findChild<QLineEdit*>("txtFilePathName")->text().toStdString(), sNewer);
        // The size is the new file's 2000 bytes in the current locale's grouping, while the tick
        // set on the removed file carries over by name.
        EXPECT_TRUE(Information(window).startsWith(QLocale().toString(2000) + " Bytes"));
        EXPECT_TRUE(ActiveX(window)->isChecked());
    });
}

}  // namespace
}  // namespace glimforge::test
