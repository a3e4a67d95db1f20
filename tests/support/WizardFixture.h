#pragma once

#include <QString>
#include <QTest>
#include <QWidget>
#include <gtest/gtest.h>
#include <memory>

#include "support/AppFolderFixture.h"
#include "support/ScriptedSeams.h"
#include "gui/wizard/frmSetup.h"

namespace glimforge::test {

// A fresh wizard window over a temporary application folder, shown offscreen,
// with scripted seams; a package folder to write into.
class WizardFixture : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // Makes the window; a test that changes the application folder first calls it itself.
    void OpenWizard();

    template <typename Control>
    Control* Find(const QString& sName) const {
        auto* control = wizard->findChild<Control*>(sName);
        EXPECT_NE(control, nullptr) << "no control named " << sName.toStdString();
        return control;
    }

    void Click(const QString& sButton);
    void Type(const QString& sTextBox, const QString& sText);     // types over the box's text, key by key
    void SetText(const QString& sTextBox, const QString& sText);  // sets it at once, also on a hidden page
    QString Text(const QString& sControl) const;               // of a label, text box or combo box
    bool IsEnabled(const QString& sControl) const;

    // Names the screen saver, picks an empty destination and a startup URL, and
    // presses Next until the page shows.
    void GoToPage(Page page);

    // Adds the files to the content list as the open-file dialog chooses them.
    void AddContentFiles(const QStringList& paths);

    Page CurrentPage() const { return wizard->CurrentPage(); }

    ScriptedSeams seams;
    AppFolderFixture appFolder;
    TempFolder workFolder;
    std::string packageDirectory;  // an empty folder inside workFolder, ending in a separator
    std::unique_ptr<frmSetup> wizard;
};

}  // namespace glimforge::test
