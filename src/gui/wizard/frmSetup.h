#pragma once

#include <QDialog>
#include <QPixmap>
#include <QString>
#include <array>
#include <string>

#include "core/checks/PageTable.h"
#include "core/model/PackageAnswers.h"
#include "gui/seams/Seams.h"

class QAction;
class QLabel;
class QMenu;
class QMenuBar;
class QPushButton;
class QStackedWidget;

namespace glimforge {

class WizardPage;
class DependenciesPage;
class FinishPage;

// The wizard window: the frame around the seven pages (the monitor picture, the
// page's title and tips, the buttons and the Help menu) and the flow between them.
// Each page holds its own controls; Finish collects every answer from them and
// writes the package.
class frmSetup : public QDialog {
    Q_OBJECT

public:
    frmSetup(const Seams& seams, std::string sApplicationFolder, QWidget* parent = nullptr);

    Page CurrentPage() const { return m_iPage; }

    // Every answer as the pages hold them now.
    PackageAnswers CollectAnswers() const;

    // Takes every answer from an answers file into the pages and shows page 1. A refused
    // answers file is told in a message box, and the window stays as it was. The name as
    // the command line gave it: bytes that are not UTF-8 reach the check unchanged.
    void OpenAnswers(const std::string& sAnswersFile);

protected:
    void paintEvent(QPaintEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void Form_Load();
    void BuildFrame();
    void BuildPages();
    void BuildHelpMenu();
    // Takes the site address from the settings file; a refused file is told.
    void LoadSiteAddress();

    void ShowPage(Page iPage);
    void UpdateButtons();
    bool ValidatePage();
    void cmdNext_Click();
    void cmdBack_Click();
    void cmdCancel_Click();
    void cmdGenSetup_Click();
    void cmdSaveAnswers_Click();
    void mnuHelpSub_Click(int iIndex);
    void mnuHelpSubSub_Click(int iIndex);

    WizardPage* PageWidget(Page iPage) const {
        return m_pages[static_cast<size_t>(PageNumberOf(iPage) - 1)];
    }

    Seams m_seams;
    const std::string m_sApplicationFolder;
    std::string m_sSiteAddress;  // the Help menu's web pages lie under it
    Page m_iPage = kFirstPage;
    QPixmap m_monitor;
    bool m_bShownBefore = false;

    QMenuBar* m_menuBar = nullptr;
    QWidget* m_client = nullptr;
    QLabel* picSection = nullptr;
    QLabel* lblTitle = nullptr;
    QLabel* lblTips = nullptr;
    QStackedWidget* picInputs = nullptr;
    std::array<WizardPage*, kPageCount> m_pages{};  // pages 1 to 7
    DependenciesPage* m_dependencies = nullptr;
    FinishPage* m_finish = nullptr;
    QPushButton* cmdCancel = nullptr;
    QPushButton* cmdBack = nullptr;
    QPushButton* cmdNext = nullptr;
    QPushButton* cmdGenSetup = nullptr;

    QMenu* mnuTopLevel = nullptr;
    std::array<QAction*, 6> mnuHelpSub{};
    std::array<QAction*, 7> mnuHelpSubSub{};
};

}  // namespace glimforge
