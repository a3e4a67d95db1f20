#include <QAction>
#include <QLabel>
#include <QPushButton>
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
        EXPECT_FALSE(about.windowFlags() &
                     (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint));
        EXPECT_EQ(about.minimumSize(), about.maximumSize());
        EXPECT_EQ(about.findChild<QLabel*>("lblAbout0")->text(), "Glimvane ");
        EXPECT_EQ(about.findChild<QLabel*>("lblAbout1")->text(), "Version 2.0");
        EXPECT_TRUE(about.findChild<QPushButton*>("cmdOK")->isDefault());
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
            QTest::keyClick(&about, Qt::Key_Escape);
            EXPECT_TRUE(about.isVisible()) << "Escape closed the About window";
            closing.second(about);
            EXPECT_FALSE(about.isVisible());
        });
        EXPECT_TRUE(wizard->findChildren<frmAbout*>().isEmpty())
            << "the window outlived its showing";
        EXPECT_TRUE(wizard->isVisible());  // Escape did not reach the wizard's Cancel
    }
}

}  // namespace
}  // namespace glimforge::test
