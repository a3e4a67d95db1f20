#include <QAbstractButton>
#include <QApplication>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QTest>
#include <algorithm>
#include <string>
#include <vector>

#include "support/WizardFixture.h"

namespace glimforge::test {
namespace {

// What an author working with the keyboard meets: where the focus is when a page shows,
// where Tab leads, and what each access key reaches.
class FocusAndKeysTest : public WizardFixture {
protected:
    void SetUp() override {
        WizardFixture::SetUp();
        OpenWizard();
        QApplication::setActiveWindow(wizard.get());
        ASSERT_TRUE(QTest::qWaitForWindowActive(wizard.get()));
    }

    // The named control that holds the focus: an editable list's text field is its list.
    static std::string FocusedControl() {
        for (QWidget* widget = QApplication::focusWidget(); widget;
             widget = widget->parentWidget()) {
            if (!widget->objectName().isEmpty()) {
                return widget->objectName().toStdString();
            }
        }
        return "(nothing)";
    }

    // Answers that let Next leave every page.
    void AnswerEveryPage() {
        SetText("txtName", "Night Sky");
        SetText("txtSetupDest", QString::fromStdString(packageDirectory));
        SetText("cboStartup", "http://example.com/night-sky/");
    }

    void PressKey(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        QWidget* target = QApplication::focusWidget() ? QApplication::focusWidget() : wizard.get();
        QTest::keyClick(target, key, modifiers);
    }

    // The focused control, then those Tab visits from it until it comes round again.
    std::vector<std::string> TabStops() {
        std::vector<std::string> stops{FocusedControl()};
        for (int i = 0; i < 40; ++i) {
            PressKey(Qt::Key_Tab);
            if (std::find(stops.begin(), stops.end(), FocusedControl()) != stops.end()) {
                return stops;
            }
            stops.push_back(FocusedControl());
        }
        ADD_FAILURE() << "Tab never came round again";
        return stops;
    }
};

struct PageKeys {
    Page page;
    const char* firstInput;             // where the focus lies when the page shows
    std::vector<std::string> tabStops;  // from there, as the eye reads the page, then the buttons
};

const PageKeys kPageKeys[] = {
    {Page::Name, "txtName", {"txtName", "cmdCancel", "cmdNext"}},
    // The text box holds the answer; the lists above and below it only pick a folder for it.
    {Page::Destination,
     "txtSetupDest",
     {"txtSetupDest", "dirSetup", "cmdCancel", "cmdBack", "cmdNext", "drvDrive"}},
    {Page::Dependencies, "lstDependencies", {"lstDependencies", "cmdCancel", "cmdBack", "cmdNext"}},
    {Page::Content, "lstFiles", {"lstFiles", "cmdAddFile", "cmdCancel", "cmdBack", "cmdNext"}},
    // Each list followed by its own sizes.
    {Page::Screens,
     "cboStartup",
     {"cboStartup", "cboPreview", "cboAbout", "txtAboutWidth", "txtAboutHeight", "cboProperties",
      "txtPropertiesWidth", "txtPropertiesHeight", "cboHelp", "cmdCancel", "cmdBack", "cmdNext"}},
    {Page::Closing,
     "chkCloseOnMouseMove",
     {"chkCloseOnMouseMove", "chkCloseOnMouseClick", "chkCloseOnKeyPress", "chkCloseOnPageRequest",
      "cmdCancel", "cmdBack", "cmdNext"}},
    // Nothing to type: the page itself holds the focus, so that Enter presses no button.
    {Page::Finish,
     "picInputs7",
     {"picInputs7", "cmdPreflightDetails", "cmdSaveAnswers", "cmdCancel", "cmdBack",
      "cmdGenSetup"}},
};

TEST_F(FocusAndKeysTest, FirstTypingAfterTheWindowOpensNamesTheScreenSaver) {
    // Typed into Next, the Space would ask for a name: a scripted box fails the test.
    QTest::keyClicks(QApplication::focusWidget(), "Night Sky");
    EXPECT_EQ(Text("txtName"), "Night Sky");
}

TEST_F(FocusAndKeysTest, EachPageGivesTheFocusToItsFirstInputAlsoAfterBack) {
    AnswerEveryPage();
    for (const PageKeys& row : kPageKeys) {
        SCOPED_TRACE(PageNumberOf(row.page));
        GoToPage(row.page);
        EXPECT_EQ(FocusedControl(), row.firstInput) << "arriving by Next";
        if (row.page != Page::Finish) {
            Click("cmdNext");
            Click("cmdBack");
            EXPECT_EQ(FocusedControl(), row.firstInput) << "coming back by Back";
        }
    }
}

TEST_F(FocusAndKeysTest, TabRunsTopToBottomThenThroughTheButtons) {
    AnswerEveryPage();
    for (const PageKeys& row : kPageKeys) {
        SCOPED_TRACE(PageNumberOf(row.page));
        GoToPage(row.page);
        Find<QWidget>(row.firstInput)->setFocus();  // where the page puts it, tested above
        EXPECT_EQ(TabStops(), row.tabStops);
    }
}

// The access key of each control that shows, with its name, and the menu bar's.
QMultiMap<QString, QString> AccessKeys(const QWidget& window) {
    QMultiMap<QString, QString> keys;
    auto add = [&](const QString& sText, const QString& sOwner) {
        const QKeySequence key = QKeySequence::mnemonic(sText);
        if (!key.isEmpty()) {
            keys.insert(key.toString(), sOwner);
        }
    };
    for (const QLabel* label : window.findChildren<QLabel*>()) {
        if (label->buddy() && label->isVisible()) {
            add(label->text(), label->objectName());
        }
    }
    for (const QAbstractButton* button : window.findChildren<QAbstractButton*>()) {
        if (button->isVisible()) {
            add(button->text(), button->objectName());
        }
    }
    for (const QAction* menu : window.findChild<QMenuBar*>()->actions()) {
        add(menu->text(), menu->text());
    }
    return keys;
}

TEST_F(FocusAndKeysTest, EveryAccessKeyOfAPageReachesOneControl) {
    AnswerEveryPage();
    for (const PageKeys& row : kPageKeys) {
        SCOPED_TRACE(PageNumberOf(row.page));
        GoToPage(row.page);
        const QMultiMap<QString, QString> keys = AccessKeys(*wizard);
        for (const QString& sKey : keys.uniqueKeys()) {
            EXPECT_EQ(keys.count(sKey), 1) << sKey.toStdString() << " is the access key of "
                                           << keys.values(sKey).join(", ").toStdString();
        }
    }
}

TEST_F(FocusAndKeysTest, PageFiveAccessKeysReachTheirListsAndAltHOpensTheMenu) {
    GoToPage(Page::Screens);
    const std::pair<Qt::Key, const char*> rows[] = {
        {Qt::Key_S, "cboStartup"},    {Qt::Key_P, "cboPreview"}, {Qt::Key_A, "cboAbout"},
        {Qt::Key_R, "cboProperties"}, {Qt::Key_E, "cboHelp"},
        {Qt::Key_P, "cboPreview"},  // pressed again: Preview's key is its own
    };
    for (const auto& [key, list] : rows) {
        PressKey(key, Qt::AltModifier);
        EXPECT_EQ(FocusedControl(), list) << QKeySequence(key).toString().toStdString();
    }

    auto* help = Find<QMenu>("mnuTopLevel0");
    ASSERT_NE(help, nullptr);
    PressKey(Qt::Key_H, Qt::AltModifier);
    EXPECT_TRUE(help->isVisible()) << "Alt+H went to " << FocusedControl();
    help->close();
}

}  // namespace
}  // namespace glimforge::test
