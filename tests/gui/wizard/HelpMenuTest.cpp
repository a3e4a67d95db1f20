/*
 * Tests the wizard's Help menu by triggering each action by its object name and checking three
 * things: the addresses it hands to the recording browser seam, the modal windows it shows, and
 * that the wizard's page and entries stay unchanged. SetUp opens the wizard and fills five
 * entries, so State() has values to compare. Choose returns only the addresses opened during its
 * own call. kMenu drives the main test row by row. Other tests cover a settings file that sends
 * web items to another site, a refused settings file that falls back to the shipped pages, menu
 * fonts, the bar's height and F1 on each page.
 */
#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QMenuBar>
#include <QUrl>
#include <QTest>

#include "core/platform/NativePath.h"
#include "support/WizardFixture.h"

namespace glimforge::test {
namespace {

// What triggering an item is expected to do; Nothing means no browser address and no window.
enum class Opens { Nothing, HelpPage, SitePage, AboutWindow };

// One row per menu action: its object name, what it opens and, for SitePage rows only, the path
// appended to ShippedPages().
struct MenuRow {
    const char* item;
    Opens opens;
    const char* page;  // of a site page, under the site address
};

// All rows run in order on one wizard and compare against a single State() taken beforehand, so an
// item that changed the wizard fails its own row and every later one.
const MenuRow kMenu[] = {
    {"mnuHelpSub0", Opens::HelpPage, ""},
    {"mnuHelpSub1", Opens::Nothing, ""},
    {"mnuHelpSub2", Opens::Nothing, ""},  // only opens its submenu
    {"mnuHelpSubSub0", Opens::SitePage, "products/glimvane/glimforge/freestuff.htm"},
    {"mnuHelpSubSub1", Opens::SitePage, "products/glimvane/glimforge/whatshot.htm"},
    {"mnuHelpSubSub2", Opens::SitePage, "products/glimvane/glimforge/faq.htm"},
    {"mnuHelpSubSub3", Opens::Nothing, ""},
    {"mnuHelpSubSub4", Opens::SitePage, "feedback.htm"},
    {"mnuHelpSubSub5", Opens::Nothing, ""},
    {"mnuHelpSubSub6", Opens::SitePage, "index.htm"},  // the home page of the shipped pages
    {"mnuHelpSub3", Opens::SitePage, "support.htm"},
    {"mnuHelpSub4", Opens::Nothing, ""},
    {"mnuHelpSub5", Opens::AboutWindow, ""},
};

class HelpMenuTest : public WizardFixture {
protected:
    void SetUp() override {
        WizardFixture::SetUp();
        OpenWizard();
        Fill();
    }

    // Gives every entry that State() reads a non-blank value, so a menu action that cleared or
    // reset one would change State().
    void Fill() {
        SetText("txtName", "Night Sky");
        SetText("txtSetupDest", QString::fromStdString(packageDirectory));
        SetText("cboStartup", "http://example.com/night-sky/");
        SetText("cboHelp", "help.htm");
        SetText("txtAboutWidth", "420");
    }

    // The path that the HelpPage item and F1 must open is help/help.htm under the application
    // folder, not the "help.htm" typed into cboHelp by Fill.
    std::string HelpPage() const { return JoinPath(JoinPath(appFolder.Path(), "help"), "help.htm"); }

    // The pages shipped in the application folder, as a file address.
    std::string ShippedPages() const {
        // fromLocalFile with FullyEncoded gives a percent-encoded file address, and the trailing
        // "/" lets a page be appended directly, e.g. ShippedPages() + "support.htm".
        return QUrl::fromLocalFile(QString::fromStdString(appFolder.Path() + "/site/"))
            .toString(QUrl::FullyEncoded)
            .toStdString();
    }

    // Chooses the item and answers what it opened in the browser.
    std::vector<std::string> Choose(const char* sItem) {
        // The browser seam keeps every address opened during the test, so counting first lets
        // Choose return only what this trigger added.
        const size_t iOpenedBefore = seams.browser.Opened().size();
        auto* item = Find<QAction>(sItem);
        // A name with no matching action triggers nothing and yields an empty list.
        if (item) {
            item->trigger();
        }
        return {seams.browser.Opened().begin() + iOpenedBefore,
                seams.browser.Opened().end()};
    }

    // The page and every entry that the menu must leave alone.
    QStringList State() const {
        // The page number comes first, then the five entries in a fixed order, so one list
        // comparison catches both a page change and an edited entry.
        QStringList state{QString::number(PageNumberOf(CurrentPage()))};
        for (const char* control : {"txtName", "txtSetupDest", "cboStartup", "cboHelp", "txtAboutWidth"}) {
            state << Text(control);
        }
        return state;
    }
};

TEST_F(HelpMenuTest, EachItemOpensItsDocumentAndLeavesTheWizardAsItWas) {
    // Starting away from the first page lets a menu action that jumped pages show up in State().
    GoToPage(Page::Content);
    const QStringList before = State();
    for (const MenuRow& row : kMenu) {
        SCOPED_TRACE(row.item);
        // Windows shown by earlier rows are skipped by taking mid() from this count at the check
        // below.
        const int iWindowsBefore = seams.modalWindows.Shown().size();
        if (row.opens == Opens::AboutWindow) {
            // The handler closes the dialog so that its modal run returns and the loop can go on
            // to the next row.
            seams.modalWindows.Expect([](QDialog& about) { about.close(); });
        }
        const std::vector<std::string> opened = Choose(row.item);
        switch (row.opens) {
            case Opens::HelpPage: EXPECT_EQ(opened, std::vector<std::string>{HelpPage()}); break;
            case Opens::SitePage:
                EXPECT_EQ(opened, std::vector<std::string>{ShippedPages() + row.page});
                break;
            case Opens::Nothing:
            // The about item opens no browser address; its window is checked below.
            case Opens::AboutWindow: EXPECT_TRUE(opened.empty()); break;
        }
        const QStringList windows = seams.modalWindows.Shown().mid(iWindowsBefore);
        // Only the AboutWindow row may show a window, and it must be exactly one named "frmAbout".
        EXPECT_EQ(windows, row.opens == Opens::AboutWindow ? QStringList{"frmAbout"} : QStringList{});
        EXPECT_EQ(State(), before);
    }
}

TEST_F(HelpMenuTest, SettingsFileLeadsTheWebItemsToAnotherSite) {
    // The file uses CRLF line ends, a leading ";" line and blanks around "=", and the test expects
    // all of these to be accepted.
    WriteTextFile(
        appFolder / "settings.ini",
        "; a distributor's site\r\n[Help]\r\nSiteAddress = https://savers.example/glimforge/\r\n");
    // The wizard from SetUp opened before the file existed, so it is opened and filled again to
    // read it.
    OpenWizard();
    Fill();
    EXPECT_EQ(Choose("mnuHelpSubSub2"),
              std::vector<std::string>{
                  "https://savers.example/glimforge/products/glimvane/glimforge/faq.htm"});
    // Unlike the shipped pages, where this row appends index.htm, with a site address the item
    // opens the address alone.
    EXPECT_EQ(Choose("mnuHelpSubSub6"),
              std::vector<std::string>{"https://savers.example/glimforge/"});
    // The help page stays the wizard's own.
    EXPECT_EQ(Choose("mnuHelpSub0"), std::vector<std::string>{HelpPage()});
}

TEST_F(HelpMenuTest, RefusedSettingsFileIsToldAtOpeningAndTheShippedPagesServe) {
    // Unlike the accepted address in the test above, this value has no scheme and no trailing
    // slash; the test expects a warning naming the file, then the shipped pages.
    WriteTextFile(appFolder / "settings.ini", "[Help]\nSiteAddress=www.savers.example\n");
    seams.messageBoxes.Expect({MessageId::SiteSettingRefused, MessageIcon::Warning,
                               MessageButtons::Ok, "Glimforge",
                               QString::fromStdString(appFolder / "settings.ini")});
    OpenWizard();
    // Confirms that the warning came during OpenWizard, before any menu item was chosen.
    EXPECT_TRUE(seams.messageBoxes.AllShown());
    EXPECT_EQ(Choose("mnuHelpSub3"), std::vector<std::string>{ShippedPages() + "support.htm"});
}

TEST_F(HelpMenuTest, MenusReadInTheWindowsOwnFont) {
    // Collects the menu bar and every QMenu beneath the wizard.
    QList<QWidget*> menus{wizard->findChild<QMenuBar*>()};
    for (QMenu* menu : wizard->findChildren<QMenu*>()) {
        menus.push_back(menu);
    }
    // Stopping here on a wrong count keeps the font loop from passing over a menu set it was not
    // meant for.
    ASSERT_EQ(menus.size(), 3);  // the bar, Help and its web submenu
    for (const QWidget* menu : menus) {
        EXPECT_EQ(menu->font(), wizard->font()) << menu->objectName().toStdString();
    }
}

TEST_F(HelpMenuTest, MenuBarLeavesTheWindowItsClassicInside) {
    EXPECT_EQ(wizard->findChild<QMenuBar*>()->height(), 18);
    // 403 is 385 plus the bar's 18, so the bar sits above a client area left at its own 473 x 385.
    EXPECT_EQ(wizard->size(), QSize(473, 403));  // the bar and the twip layout's 473 x 385
}

TEST_F(HelpMenuTest, F1OpensTheHelpPageOnAnyPage) {
    // Making the wizard active lets focusWidget() return one of its widgets, so F1 reaches the
    // page the way a keypress would.
    QApplication::setActiveWindow(wizard.get());
    for (const Page page : {Page::Name, Page::Destination, Page::Content, Page::Screens, Page::Finish}) {
        SCOPED_TRACE(PageNumberOf(page));
        GoToPage(page);
        const QStringList before = State();
        QWidget* focused = QApplication::focusWidget();
        QTest::keyClick(focused ? focused : wizard.get(), Qt::Key_F1);
        ASSERT_FALSE(seams.browser.Opened().empty());
        EXPECT_EQ(seams.browser.Opened().back(), HelpPage());
        EXPECT_EQ(State(), before);
    }
    // One address per page visited; an F1 that opened the page twice would raise the count above
    // 5.
    EXPECT_EQ(seams.browser.Opened().size(), 5u);
}

}  // namespace
}  // namespace glimforge::test
