#pragma once

#include "gui/wizard/pages/WizardPage.h"

class QLineEdit;

namespace glimforge {

class DirectoryList;
class DriveList;
class PlainFileList;

// Page 2: the destination folder, typed or picked with the drive and directory lists.
class DestinationPage : public WizardPage {
    Q_OBJECT

public:
    DestinationPage(const Seams& seams, QWidget* parent);

    void Fill(const PackageAnswers& answers) override;
    void Collect(PackageAnswers& answers) const override;
    bool Check(const PackageAnswers& answers) override;
    // The text box, which holds the answer: the lists around it only pick a folder for it.
    void FocusFirstInput() override;

    // Accepts a folder that can take the package, making a missing one when the author
    // agrees, and leaves the package directory in the text box.
    bool ValidateDestination();

    void dirSetup_Change();
    void drvDrive_Change();

private:
    bool CreateDestination(const std::string& sPath);
    // Moves the directory list to the folder, which overwrites the destination text.
    void ShowInDirectoryList(const std::string& sPath);

    DriveList* drvDrive = nullptr;
    QLineEdit* txtSetupDest = nullptr;
    DirectoryList* dirSetup = nullptr;
    PlainFileList* filNameOnly = nullptr;  // hidden: the plain files the check found
};

}  // namespace glimforge
