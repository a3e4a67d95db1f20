// Page 4: the content file list, and the refilling of the screen lists of page 5.
#include <QComboBox>
#include <QListWidget>

#include "core/content/DialogResult.h"
#include "gui/windows/frmFileDetails.h"
#include "gui/seams/WaitPointer.h"
#include "gui/wizard/frmSetup.h"

namespace glimforge {

namespace {

#ifdef _WIN32
const QString kAllFilesFilter = QStringLiteral("All Files (*.*)");
#else
// "*.*" would match only names with a dot here.
const QString kAllFilesFilter = QStringLiteral("All Files (*)");
#endif

Message AddWarning(const std::string& sText) {
    return {QString::fromStdString(sText), MessageIcon::Warning, MessageButtons::Ok, frmSetup::tr("Add")};
}

QListWidgetItem* SelectedEntry(const QListWidget* list) {
    const QList<QListWidgetItem*> selected = list->selectedItems();
    return selected.isEmpty() ? nullptr : selected.front();
}

}  // namespace

void frmSetup::cmdAddFile_Click() {
    // A cancelled or failed dialog chooses nothing, and says nothing.
    AddFilesToList(m_seams.fileDialogs.OpenFiles(this, tr("Add File"), kAllFilesFilter));
}

void frmSetup::AddFilesFromDialog(const QString& sResult) {
    QStringList paths;
    for (const std::string& sPath : PathsFromDialogResult(sResult.toStdString())) {
        paths.push_back(QString::fromStdString(sPath));
    }
    AddFilesToList(paths);
}

void frmSetup::AddFilesToList(const QStringList& paths) {
    if (paths.isEmpty()) {
        return;
    }
    WaitPointer hourglass;  // over the whole batch, its warnings included
    for (int i = 0; i < paths.size(); ++i) {
        if (lstFiles->count() >= kMostContentFiles) {
            m_seams.messageBoxes.Show(this, AddWarning(ContentListFullWarning(static_cast<int>(paths.size()) - i)));
            return;
        }
        AddFileToList(paths[i]);
    }
}

void frmSetup::AddFileToList(const QString& sPath) {
    const std::string sFilePathName = sPath.toStdString();
    const std::string sRefusal = ContentFileRefusal(sFilePathName, m_contentNames);
    if (!sRefusal.empty()) {
        m_seams.messageBoxes.Show(this, AddWarning(sRefusal));
        return;
    }
    m_contentNames.Add(sFilePathName);
    lstFiles->addItem(sPath);
}

void frmSetup::cmdRemoveFile_Click() {
    QListWidgetItem* entry = SelectedEntry(lstFiles);
    if (!entry) {
        return;
    }
    m_contentNames.Remove(entry->text().toStdString());
    delete lstFiles->takeItem(lstFiles->row(entry));
}

void frmSetup::FillHtmlList(QComboBox* cboList) {
    const QString sText = cboList->currentText();
    QStringList entries{QString()};  // the empty entry comes first
    // The index is in step with lstFiles and gives the names in order, which
    // keeps entering page 5 quick with a full list.
    for (const std::string& sName : m_contentNames.HtmlFileNames()) {
        entries.push_back(QString::fromStdString(sName));
    }
    cboList->clear();
    cboList->addItems(entries);
    cboList->setCurrentText(sText);  // a URL, or the name of a file removed meanwhile, stays
}

void frmSetup::cmdFileDetails_Click() {
    if (const QListWidgetItem* entry = SelectedEntry(lstFiles)) {
        OpenFileDetails(entry->text().toStdString(), this, m_fileDetails, m_seams, m_sApplicationFolder);
    }
}

void frmSetup::lstFiles_DblClick() {
    cmdFileDetails_Click();
}

}  // namespace glimforge
