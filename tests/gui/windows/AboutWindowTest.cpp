/*
 * Opens the About window from the wizard's Help menu through the scripted modal windows. ShowAbout
 * queues an action that runs against the shown dialog and must close it. The tests check that the
 * window is a fixed-size dialog owned by the wizard with OK as its default button. Its four labels
 * must name the product, the version, the purpose and Qt's version, stacked without overlap above
 * OK. Escape must leave the window open, while OK, Enter and the close box each close it.
 */
#include <QAction>
#include <QLabel>
#include <QPushButton>
#include <QRegularExpression>
#include <QTest>
#include <functional>

#include "gui/windows/frmAbout.h"
#include "support/WizardFixture.h"

namespace glimforge::test {
namespace {

class AboutWindowTest : public WizardFixture {
protected:
    void SetUp() override {
        WizardFixture::SetUp();
        OpenWizard();
    }

    // Chooses "About Glimforge" and works the window with the action, which must close it.
    void ShowAbout(ScriptedModalWindows::Action action) {
        // The action is queued before the trigger, because the window is shown while trigger runs.
        seams.modalWindows.Expect(std::move(action));
        auto* item = Find<QAction>("mnuHelpSub5");
        ASSERT_NE(item, nullptr);
        item->trigger();
    }
};

TEST_F(AboutWindowTest, IsAFixedDialogOwnedByTheWizard) {
    ShowAbout([&](QDialog& about) {
        EXPECT_EQ(about.windowTitle(), "About");
        EXPECT_EQ(about.parentWidget(), wizard.get());
        // Having no minimise or maximise button, together with equal minimum and maximum sizes,
        // keeps the window at one size.
        EXPECT_FALSE(about.windowFlags() &
                     (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint));
        EXPECT_EQ(about.minimumSize(), about.maximumSize());
        EXPECT_TRUE(about.findChild<QPushButton*>("cmdOK")->isDefault());
        about.close();
    });
}

// The product line's name and version, then what Glimforge does and what it is made with,
// each text whole between the top and the OK button.
TEST_F(AboutWindowTest, NamesGlimforgeItsVersionWhatItDoesAndItsLibrary) {
    ShowAbout([&](QDialog& about) {
        const auto* name = about.findChild<QLabel*>("lblAbout0");
        const auto* version = about.findChild<QLabel*>("lblAbout1");
        const auto* purpose = about.findChild<QLabel*>("lblAbout2");
        const auto* library = about.findChild<QLabel*>("lblAbout3");
        ASSERT_TRUE(name && version && purpose && library);
        EXPECT_EQ(name->text(), "Glimvane ");
        EXPECT_TRUE(
            QRegularExpression("^Version [0-9]+\\.[0-9]+$").match(version->text()).hasMatch())
            << version->text().toStdString();
        EXPECT_TRUE(purpose->text().startsWith("Glimforge is the setup wizard"))
            << purpose->text().toStdString();
        EXPECT_TRUE(library->text().contains(QString("Qt ") + qVersion()))
            << library->text().toStdString();

        const int iOKTop = about.findChild<QPushButton*>("cmdOK")->geometry().top();
        int iBottomSoFar = 0;
        // Each label must start no higher than the bottom of the one before, so none overlap. A
        // wrapping label must be at least as tall as the height it needs at its own width, or its
        // text is cut.
        for (const QLabel* label : {name, version, purpose, library}) {
            SCOPED_TRACE(label->objectName().toStdString());
            EXPECT_GE(label->geometry().top(), iBottomSoFar);
            if (label->wordWrap()) {
                EXPECT_LE(label->heightForWidth(label->width()), label->height()) << "cut off";
            }
            iBottomSoFar = label->geometry().bottom();
        }
        EXPECT_LT(iBottomSoFar, iOKTop);
        about.close();
    });
}

TEST_F(AboutWindowTest, EscapeKeepsItOpenAndEveryOtherWayClosesIt) {
    const std::pair<const char*, std::function<void(QDialog&)>> closings[] = {
        {"OK",
         [](QDialog& about) {
             QTest::mouseClick(about.findChild<QPushButton*>("cmdOK"), Qt::LeftButton);
         }},
        {"Enter", [](QDialog& about) { QTest::keyClick(&about, Qt::Key_Return); }},
        {"close box", [](QDialog& about) { about.close(); }},
    };
    // A named pair, not a structured binding: clang 14 captures no binding in a lambda.
    for (const auto& closing : closings) {
        SCOPED_TRACE(closing.first);
        ShowAbout([&](QDialog& about) {
            // Escape is pressed first on every pass, so each way of closing is tried on a window
            // that Escape has left open.
            QTest::keyClick(&about, Qt::Key_Escape);
            EXPECT_TRUE(about.isVisible()) << "Escape closed the About window";
            closing.second(about);
            EXPECT_FALSE(about.isVisible());
        });
        // The wizard, as owner, is searched for frmAbout children once ShowAbout has returned.
        EXPECT_TRUE(wizard->findChildren<frmAbout*>().isEmpty())
            << "the window outlived its showing";
        EXPECT_TRUE(wizard->isVisible());  // Escape did not reach the wizard's Cancel
    }
}

}  // namespace
}  // namespace glimforge::test
