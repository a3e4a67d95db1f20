#pragma once

#include <QStringList>
#include <string>

#include "core/content/ContentFileRule.h"
#include "core/content/FileDetails.h"
#include "gui/wizard/pages/WizardPage.h"

class QListWidget;
class QPushButton;

namespace glimforge {

// Page 4: the content files, added through the open-file dialog or dropped on the list,
// and their File Details.
class ContentPage : public WizardPage {
    Q_OBJECT

public:
    ContentPage(const Seams& seams, std::string sApplicationFolder, QWidget* parent);

    // Lists the answers' files as Add would, and gives each the mark it has there.
    void Fill(const PackageAnswers& answers) override;
    // The listed files in order, each with the mark its File Details record holds.
    void Collect(PackageAnswers& answers) const override;

    // Adds a batch of files under the hourglass. The files refused are told in one message
    // at the end; the batch goes on without them.
    void AddFilesToList(const QStringList& paths);

    void cmdAddFile_Click();
    void cmdRemoveFile_Click();
    void cmdFileDetails_Click();
    void lstFiles_DblClick();

private:
    // Remove and File Details work on the selected entry: without one they are disabled.
    void UpdateFileButtons();

    const std::string m_sApplicationFolder;
    FileDetails m_fileDetails;        // the files' marks, kept for the whole run
    ContentNameIndex m_contentNames;  // the names on lstFiles, in step with it
    QListWidget* lstFiles = nullptr;
    QPushButton* cmdAddFile = nullptr;
    QPushButton* cmdRemoveFile = nullptr;
    QPushButton* cmdFileDetails = nullptr;
};

}  // namespace glimforge
