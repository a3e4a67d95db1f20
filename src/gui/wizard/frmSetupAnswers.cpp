// frmSetup's answers files: page 7's Save Answers, and filling the pages from an answers file.
#include "core/answers/AnswersFileWriter.h"
#include "core/answers/AnswersJudgement.h"
#include "core/platform/Failure.h"
#include "gui/wizard/frmSetup.h"
#include "gui/wizard/pages/DependenciesPage.h"

namespace glimforge {

namespace {

const QString kAnswersFilter = QStringLiteral("Glimforge answers (*.json);;All Files (*)");

}  // namespace

void frmSetup::cmdSaveAnswers_Click() {
    const PackageAnswers answers = CollectAnswers();
    const QString sSuggestedName = QString::fromStdString(answers.ScreenSaverName()) + ".json";
    const QString sPath =
        m_seams.fileDialogs.SaveFile(this, tr("Save Answers"), sSuggestedName, kAnswersFilter);
    if (sPath.isEmpty()) {
        return;  // cancelled: nothing is written, nothing is said
    }
    try {
        WriteAnswersFile(sPath.toStdString(), answers);
    } catch (const Failure& failure) {
        m_seams.messageBoxes.Show(
            this, {MessageId::AnswersNotSaved, QString::fromStdString(failure.Description()),
                   MessageIcon::Error});
    }
}

void frmSetup::OpenAnswers(const std::string& sFile) {
    // Judged as --check judges it: page 2 asks its questions when the author leaves it.
    PackageAnswers answers;
    try {
        AnswersJudgement judgement;
        judgement.dependencyList = [this] { return m_dependencies->ListNames(); };
        answers = JudgeAnswers(ReadAnswersFile(sFile), judgement);
    } catch (const Failure& refusal) {
        m_seams.messageBoxes.Show(
            this, {MessageId::AnswersRefused, QString::fromStdString(refusal.Description()),
                   MessageIcon::Warning});
        return;
    }
    for (WizardPage* page : m_pages) {
        page->Fill(answers);
    }
    ShowPage(kFirstPage);
}

}  // namespace glimforge
