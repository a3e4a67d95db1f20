/*
 * A gtest fixture that drives the setup wizard by its controls' object names. SetUp makes the
 * package folder, and OpenWizard builds the window over the scripted seams. The helpers click,
 * type and read controls. GoToPage fills what Next needs and presses Next until the page shows.
 */
#include "support/WizardFixture.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "core/platform/NativePath.h"

namespace glimforge::test {

void WizardFixture::SetUp() {
    packageDirectory = WithTrailingSeparator(workFolder / "package");
    std::filesystem::create_directories(ToNativePath(packageDirectory));
}

void WizardFixture::TearDown() {
    // Destroys the window here, within the test, before the fixture's members go.
    wizard.reset();
}

void WizardFixture::OpenWizard() {
    wizard = std::make_unique<frmSetup>(seams.Get(), appFolder.Path());
    wizard->show();
}

void WizardFixture::Click(const QString& sButton) {
    auto* button = Find<QPushButton>(sButton);
    ASSERT_NE(button, nullptr);
    QTest::mouseClick(button, Qt::LeftButton);
}

void WizardFixture::Type(const QString& sTextBox, const QString& sText) {
    QWidget* box = Find<QWidget>(sTextBox);
    ASSERT_NE(box, nullptr);
    if (auto* combo = qobject_cast<QComboBox*>(box)) {
        // Clears the text, then types into the combo's line edit key by key.
        combo->setCurrentText(QString());
        QTest::keyClicks(combo->lineEdit(), sText);
        return;
    }
    auto* line = qobject_cast<QLineEdit*>(box);
    ASSERT_NE(line, nullptr);
    line->clear();
    QTest::keyClicks(line, sText);
}

void WizardFixture::SetText(const QString& sTextBox, const QString& sText) {
    QWidget* box = Find<QWidget>(sTextBox);
    if (auto* combo = qobject_cast<QComboBox*>(box)) {
        combo->setCurrentText(sText);
    } else if (auto* line = qobject_cast<QLineEdit*>(box)) {
        line->setText(sText);
    } else {
        // Also reached for a missing control, after Find has already failed the test.
        ADD_FAILURE() << sTextBox.toStdString() << " takes no text";
    }
}

QString WizardFixture::Text(const QString& sControl) const {
    QWidget* control = Find<QWidget>(sControl);
    if (auto* label = qobject_cast<QLabel*>(control)) {
        return label->text();
    }
    if (auto* line = qobject_cast<QLineEdit*>(control)) {
        return line->text();
    }
    if (auto* combo = qobject_cast<QComboBox*>(control)) {
        return combo->currentText();
    }
    ADD_FAILURE() << sControl.toStdString() << " holds no text";
    return {};
}

bool WizardFixture::IsEnabled(const QString& sControl) const {
    QWidget* control = Find<QWidget>(sControl);
    // A missing control reads as disabled.
    return control && control->isEnabled();
}

void WizardFixture::GoToPage(Page page) {
    // Each field is filled only when the target page lies past its page and the field is still
    // empty, so an entry the test made itself stands.
    if (page > Page::Name && Text("txtName").isEmpty()) {
        SetText("txtName", "Night Sky");
    }
    if (page > Page::Destination && Text("txtSetupDest").isEmpty()) {
        SetText("txtSetupDest", QString::fromStdString(packageDirectory));
    }
    if (page > Page::Screens && Text("cboStartup").isEmpty()) {
        SetText("cboStartup", "http://example.com/night-sky/");
    }
    while (CurrentPage() < page) {
        const Page before = CurrentPage();
        Click("cmdNext");
        // Stops the test when Next leaves the page unchanged, rather than looping forever.
        ASSERT_NE(CurrentPage(), before) << "Next was refused on page " << PageNumberOf(before);
    }
}

void WizardFixture::AddContentFiles(const QStringList& paths) {
    // Queued before the click, so the open-file dialog the button raises takes these paths.
    seams.fileDialogs.Choose(paths);
    Find<QPushButton>("cmdAddFile")->click();
}

}  // namespace glimforge::test
