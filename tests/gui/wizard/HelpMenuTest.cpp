#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QMenuBar>
#include <QTest>

#include "core/platform/NativePath.h"
#include "support/WizardFixture.h"

namespace glimforge::test {
namespace {

enum class Opens { Nothing, HelpPage, SitePage, AboutWindow };

struct MenuRow {
    const char* item;
    Opens opens;
    const char* address;  // of a site page
};

const MenuRow kMenu[] = {
    {"mnuHelpSub0", Opens::HelpPage, ""},
    {"mnuHelpSub1", Opens::Nothing, ""},
    {"mnuHelpSub2", Opens::Nothing, ""},  // only opens its submenu
    {"mnuHelpSubSub0", Opens::SitePage, "https://www.quillmark.example/products/glimvane/glimforge/freestuff.htm"},
    {"mnuHelpSubSub1", Opens::SitePage, "https://www.quillmark.example/products/glimvane/glimforge/whatshot.htm"},
    {"mnuHelpSubSub2", Opens::SitePage, "https://www.quillmark.example/products/glimvane/glimforge/faq.htm"},
    {"mnuHelpSubSub3", Opens::Nothing, ""},
    {"mnuHelpSubSub4", Opens::SitePage, "https://www.quillmark.example/feedback.htm"},
    {"mnuHelpSubSub5", Opens::Nothing, ""},
    {"mnuHelpSubSub6", Opens::SitePage, "https://www.quillmark.example/"},
    {"mnuHelpSub3", Opens::SitePage, "https://www.quillmark.example/support.htm"},
    {"mnuHelpSub4", Opens::Nothing, ""},
    {"mnuHelpSub5", Opens::AboutWindow, ""},
};

class HelpMenuTest : public WizardFixture {
protected:
    void SetUp() override {
        WizardFixture::SetUp();
        OpenWizard();
        SetText("txtName", "Night Sky");
        SetText("txtSetupDest", QString::fromStdString(packageDirectory));
        SetText("cboStartup", "http://example.com/night-sky/");
        SetText("cboHelp", "help.htm");
        SetText("txtAboutWidth", "420");
    }

    std::string HelpPage() const { return JoinPath(JoinPath(appFolder.Path(), "help"), "help.htm"); }

    // The page and every entry that the menu must leave alone.
    QStringList State() const {
        QStringList state{QString::number(PageNumberOf(CurrentPage()))};
        for (const char* control : {"txtName", "txtSetupDest", "cboStartup", "cboHelp", "txtAboutWidth"}) {
            state << Text(control);
        }
        return state;
    }
};

TEST_F(HelpMenuTest, EachItemOpensItsDocumentAndLeavesTheWizardAsItWas) {
    GoToPage(Page::Content);
    const QStringList before = State();
    for (const MenuRow& row : kMenu) {
        SCOPED_TRACE(row.item);
        const size_t iOpenedBefore = seams.sharedUtilities.Opened().size();
        const int iWindowsBefore = seams.modalWindows.Shown().size();
        if (row.opens == Opens::AboutWindow) {
            seams.modalWindows.Expect([](QDialog& about) { about.close(); });
        }
        auto* item = Find<QAction>(row.item);
        ASSERT_NE(item, nullptr);
        item->trigger();

        const std::vector<std::string> opened(seams.sharedUtilities.Opened().begin() + iOpenedBefore,
                                              seams.sharedUtilities.Opened().end());
        switch (row.opens) {
            case Opens::HelpPage: EXPECT_EQ(opened, std::vector<std::string>{HelpPage()}); break;
            case Opens::SitePage: EXPECT_EQ(opened, std::vector<std::string>{row.address}); break;
            case Opens::Nothing:
            case Opens::AboutWindow: EXPECT_TRUE(opened.empty()); break;
        }
        const QStringList windows = seams.modalWindows.Shown().mid(iWindowsBefore);
        EXPECT_EQ(windows, row.opens == Opens::AboutWindow ? QStringList{"frmAbout"} : QStringList{});
        EXPECT_EQ(State(), before);
    }
}

TEST_F(HelpMenuTest, MenusReadInTheWindowsOwnFont) {
    QList<QWidget*> menus{wizard->findChild<QMenuBar*>()};
    for (QMenu* menu : wizard->findChildren<QMenu*>()) {
        menus.push_back(menu);
    }
    ASSERT_EQ(menus.size(), 3);  // the bar, Help and its web submenu
    for (const QWidget* menu : menus) {
        EXPECT_EQ(menu->font(), wizard->font()) << menu->objectName().toStdString();
    }
}

TEST_F(HelpMenuTest, F1OpensTheHelpPageOnAnyPage) {
    QApplication::setActiveWindow(wizard.get());
    for (const Page page : {Page::Name, Page::Destination, Page::Content, Page::Screens, Page::Finish}) {
        SCOPED_TRACE(PageNumberOf(page));
        GoToPage(page);
        const QStringList before = State();
        QWidget* focused = QApplication::focusWidget();
        QTest::keyClick(focused ? focused : wizard.get(), Qt::Key_F1);
        ASSERT_FALSE(seams.sharedUtilities.Opened().empty());
        EXPECT_EQ(seams.sharedUtilities.Opened().back(), HelpPage());
        EXPECT_EQ(State(), before);
    }
    EXPECT_EQ(seams.sharedUtilities.Opened().size(), 5u);
}

}  // namespace
}  // namespace glimforge::test
