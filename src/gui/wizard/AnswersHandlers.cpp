// Page 7's Save Answers, and filling the window from an answers file.
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>

#include "core/answers/AnswersFileReader.h"
#include "core/answers/AnswersFileWriter.h"
#include "gui/widgets/CloseScreenSaver.h"
#include "core/platform/Failure.h"
#include "core/platform/Text.h"
#include "gui/wizard/frmSetup.h"

namespace glimforge {

namespace {

const QString kAnswersFilter = QStringLiteral("Glimforge answers (*.json);;All Files (*)");

}  // namespace

void frmSetup::cmdSaveAnswers_Click() {
    const QString sSuggestedName =
        QString::fromStdString(TrimBlanks(txtName->text().toStdString())) + ".json";
    const QString sPath =
        m_seams.fileDialogs.SaveFile(this, tr("Save Answers"), sSuggestedName, kAnswersFilter);
    if (sPath.isEmpty()) {
        return;  // cancelled: nothing is written, nothing is said
    }
    SavedAnswers answers{CollectAnswers(), {}};
    answers.registrationMarks = RegistrationMarksOf(answers.package.contentFiles, m_fileDetails);
    try {
        WriteAnswersFile(sPath.toStdString(), answers);
    } catch (const Failure& failure) {
        m_seams.messageBoxes.Show(
            this, {QString::fromStdString(failure.Description()), MessageIcon::Error});
    }
}

void frmSetup::OpenAnswers(const QString& sAnswersFile) {
    const std::string sFile = sAnswersFile.toStdString();
    std::vector<std::string> listNames;
    for (int i = 0; i < lstDependencies->count(); ++i) {
        listNames.push_back(lstDependencies->item(i)->text().toStdString());
    }
    SavedAnswers answers;
    std::vector<bool> dependencyTicks;
    try {
        answers = ReadAnswersFile(sFile);
        dependencyTicks = DependencyTicks(sFile, answers.package.dependencies, listNames);
    } catch (const Failure& refusal) {
        m_seams.messageBoxes.Show(
            this, {QString::fromStdString(refusal.Description()), MessageIcon::Warning});
        return;
    }
    FillFromAnswers(answers, dependencyTicks);
    ShowPage(kFirstPage);
}

void frmSetup::FillFromAnswers(const SavedAnswers& answers,
                               const std::vector<bool>& dependencyTicks) {
    const PackageAnswers& package = answers.package;
    txtName->setText(QString::fromStdString(package.name));
    txtSetupDest->setText(QString::fromStdString(package.packageDirectory));
    for (int i = 0; i < lstDependencies->count(); ++i) {
        lstDependencies->item(i)->setCheckState(
            dependencyTicks[static_cast<size_t>(i)] ? Qt::Checked : Qt::Unchecked);
    }
    QStringList contentFiles;
    for (const std::string& sPath : package.contentFiles) {
        contentFiles.push_back(QString::fromStdString(sPath));
    }
    AddFilesToList(contentFiles);  // the dialog's way in, which keeps the name index in step
    MarkRegistrations(answers, m_fileDetails);

    const ScreenEntries& screens = package.screens;
    cboStartup->setCurrentText(QString::fromStdString(screens.startup));
    cboPreview->setCurrentText(QString::fromStdString(screens.preview));
    cboAbout->setCurrentText(QString::fromStdString(screens.about));
    cboProperties->setCurrentText(QString::fromStdString(screens.properties));
    cboHelp->setCurrentText(QString::fromStdString(screens.help));
    txtAboutWidth->setText(QString::fromStdString(screens.aboutWidth));
    txtAboutHeight->setText(QString::fromStdString(screens.aboutHeight));
    txtPropertiesWidth->setText(QString::fromStdString(screens.propertiesWidth));
    txtPropertiesHeight->setText(QString::fromStdString(screens.propertiesHeight));
    for (int iOption = 1; iOption <= 4; ++iOption) {
        ctlClosing->SetClosingOption(iOption,
                                     package.closingOptions[static_cast<size_t>(iOption - 1)]);
    }
}

}  // namespace glimforge
