// Page 7's Save Answers, and filling the pages from an answers file.
#include "core/answers/AnswersFileReader.h"
#include "core/answers/AnswersFileWriter.h"
#include "core/platform/Failure.h"
#include "core/platform/Text.h"
#include "gui/wizard/frmSetup.h"
#include "gui/wizard/pages/DependenciesPage.h"

namespace glimforge {

namespace {

// Qt file dialog filter format: two entries separated by ";;".
const QString kAnswersFilter = QStringLiteral("Glimforge answers (*.json);;All Files (*)");

}  // namespace

void frmSetup::cmdSaveAnswers_Click() {
    const PackageAnswers answers = CollectAnswers();
    // Trimmed package name plus ".json"; an empty name suggests just ".json".
    const QString sSuggestedName = QString::fromStdString(TrimSpaces(answers.name)) + ".json";
    const QString sPath =
        m_seams.fileDialogs.SaveFile(this, tr("Save Answers"), sSuggestedName, kAnswersFilter);
    if (sPath.isEmpty()) {
        return;  // cancelled: nothing is written, nothing is said
    }
    // A write failure shows an error box; the pages keep their answers either way.
    try {
        WriteAnswersFile(sPath.toStdString(), answers);
    } catch (const Failure& failure) {
        m_seams.messageBoxes.Show(
            this, {MessageId::AnswersNotSaved, QString::fromStdString(failure.Description()),
                   MessageIcon::Error});
    }
}

// A failure while reading the file or matching its dependencies returns before any page is filled,
// so a refused file leaves the wizard as it was.
void frmSetup::OpenAnswers(const std::string& sFile) {
    PackageAnswers answers;
    try {
        answers = ReadAnswersFile(sFile);
        // The file's dependencies are replaced by the ones matched against page 3's list of names.
        answers.dependencies =
            TickedDependencies(sFile, answers.dependencies, m_dependencies->ListNames());
    } catch (const Failure& refusal) {
        m_seams.messageBoxes.Show(
            this, {MessageId::AnswersRefused, QString::fromStdString(refusal.Description()),
                   MessageIcon::Warning});
        return;
    }
    // Every page fills from the same answers, and the wizard then goes back to the first page.
    for (WizardPage* page : m_pages) {
        page->Fill(answers);
    }
    ShowPage(kFirstPage);
}

}  // namespace glimforge
