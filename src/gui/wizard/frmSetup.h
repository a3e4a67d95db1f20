#pragma once

#include <QDialog>
#include <QPixmap>
#include <QString>
#include <array>
#include <string>
#include <vector>

#include "core/answers/SavedAnswers.h"
#include "core/content/ContentFileRule.h"
#include "core/content/FileDetails.h"
#include "core/generator/PackageAnswers.h"
#include "gui/seams/Seams.h"
#include "core/checks/PageTable.h"

class QAction;
class QComboBox;
class QFrame;
class QLabel;
class QLineEdit;
class QListWidget;
class QMenu;
class QMenuBar;
class QPushButton;
class QStackedWidget;

namespace glimforge {

class CloseScreenSaver;
class DirectoryList;
class DriveList;
class PlainFileList;

// The wizard window: seven pages of answers, and Finish to write the package.
// Its controls hold every answer of the run; the handlers of each subsystem live
// in that subsystem's folder.
class frmSetup : public QDialog {
    Q_OBJECT

public:
    frmSetup(const Seams& seams, std::string sApplicationFolder, QWidget* parent = nullptr);

    PageNumber Page() const { return m_iPage; }

    // Page flow.
    void ShowPage(PageNumber iPage);
    void UpdateButtons();
    void cmdNext_Click();
    void cmdBack_Click();
    void cmdCancel_Click();
    void cmdGenSetup_Click();

    // Page checks.
    bool ValidatePage();
    bool ValidateName();
    bool ValidateDestination();
    bool ValidateStartupPage();
    bool DirectoryExists(const QString& sDirectory);
    bool DirectoryIsEmpty(const QString& sPath);
    void dirSetup_Change();
    void drvDrive_Change();

    // Content files and their details.
    void AddFilesFromDialog(const QString& sResult);
    void AddFileToList(const QString& sPath);
    void AddFilesToList(const QStringList& paths);  // one batch, under the hourglass
    void FillHtmlList(QComboBox* cboList);
    void cmdAddFile_Click();
    void cmdRemoveFile_Click();
    void cmdFileDetails_Click();
    void lstFiles_DblClick();

    // Dependency catalogue.
    void LoadDependencies();

    // Help menu.
    void mnuHelpSub_Click(int iIndex);
    void mnuHelpSubSub_Click(int iIndex);

    // The answers as the controls hold them now.
    PackageAnswers CollectAnswers() const;
    std::vector<std::string> ContentFiles() const;  // the paths of lstFiles, in list order

    // Saved answers: page 7 saves every answer of the run to a file of the author's
    // choice; a window just opened takes them back from one, on page 1. A refused
    // answers file is told in a message box, and the window stays as it was.
    void cmdSaveAnswers_Click();
    void OpenAnswers(const QString& sAnswersFile);

protected:
    void paintEvent(QPaintEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void Form_Load();
    void BuildWindowControls();
    void BuildNamePanel(QWidget* panel);
    void BuildDestinationPanel(QWidget* panel);
    void BuildDependenciesPanel(QWidget* panel);
    void BuildContentPanel(QWidget* panel);
    void BuildScreensPanel(QWidget* panel);
    void BuildClosingPanel(QWidget* panel);
    void BuildFinishPanel(QWidget* panel);
    void BuildHelpMenu();
    void ConnectHandlers();
    bool CreateDestination();
    void FillFromAnswers(const SavedAnswers& answers, const std::vector<bool>& dependencyTicks);
    std::string ApplicationFolder() const { return m_sApplicationFolder; }

    Seams m_seams;
    const std::string m_sApplicationFolder;
    FileDetails m_fileDetails;  // lives as long as the program
    ContentNameIndex m_contentNames;  // the names on lstFiles, in step with it
    PageNumber m_iPage = 0;
    QPixmap m_monitor;
    bool m_bShownBefore = false;

    // On the window.
    QMenuBar* m_menuBar = nullptr;
    QWidget* m_client = nullptr;
    QLabel* picSection = nullptr;
    QLabel* lblTitle = nullptr;
    QLabel* lblTips = nullptr;
    QStackedWidget* m_panels = nullptr;
    std::array<QWidget*, kLastPage + 1> picInputs{};  // 1 to 7
    QFrame* lin1 = nullptr;
    QFrame* Line1 = nullptr;
    QPushButton* cmdCancel = nullptr;
    QPushButton* cmdBack = nullptr;
    QPushButton* cmdNext = nullptr;
    QPushButton* cmdGenSetup = nullptr;
    PlainFileList* filNameOnly = nullptr;
    std::array<QLabel*, 10> lblSetup{};

    // Page 1.
    QLineEdit* txtName = nullptr;
    // Page 2.
    DriveList* drvDrive = nullptr;
    QLineEdit* txtSetupDest = nullptr;
    DirectoryList* dirSetup = nullptr;
    // Page 3.
    QListWidget* lstDependencies = nullptr;
    // Page 4.
    QListWidget* lstFiles = nullptr;
    QPushButton* cmdAddFile = nullptr;
    QPushButton* cmdRemoveFile = nullptr;
    QPushButton* cmdFileDetails = nullptr;
    // Page 5.
    QComboBox* cboStartup = nullptr;
    QComboBox* cboPreview = nullptr;
    QComboBox* cboAbout = nullptr;
    QComboBox* cboProperties = nullptr;
    QComboBox* cboHelp = nullptr;
    QLabel* lblWidth = nullptr;
    QLabel* lblHeight = nullptr;
    QFrame* Line2 = nullptr;
    QLabel* lblPreviewWidth = nullptr;
    QLabel* lblPreviewHeight = nullptr;
    QLineEdit* txtAboutWidth = nullptr;
    QLineEdit* txtAboutHeight = nullptr;
    QLineEdit* txtPropertiesWidth = nullptr;
    QLineEdit* txtPropertiesHeight = nullptr;
    // Page 6.
    CloseScreenSaver* ctlClosing = nullptr;
    // Page 7.
    QPushButton* cmdSaveAnswers = nullptr;

    // Help menu.
    QMenu* mnuTopLevel = nullptr;
    std::array<QAction*, 6> mnuHelpSub{};
    std::array<QAction*, 7> mnuHelpSubSub{};
};

}  // namespace glimforge
