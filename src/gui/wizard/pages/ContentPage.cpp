/*
 * Page 4 keeps the list of content files the package carries, with a per-file mark held in
 * m_fileDetails. Paths arrive from the Add dialog, from drops on the list and from Fill, and all
 * three go through AddFilesToList. That method checks each path against m_contentNames, the names
 * already listed, and stops once the list holds kMostContentFiles entries. The list and
 * m_contentNames change together: a removal takes the name out of both. Collect turns each listed
 * path back into an answer, and the Remove and File Details buttons are enabled only while an
 * entry is selected.
 */
#include "gui/wizard/pages/ContentPage.h"

#include <QListWidget>
#include <QPushButton>

#include "gui/seams/SystemFolders.h"
#include "gui/seams/WaitPointer.h"
#include "gui/widgets/FileDropList.h"
#include "gui/widgets/Placement.h"
#include "gui/widgets/Twips.h"
#include "gui/windows/frmFileDetails.h"

namespace glimforge {

namespace {

// The list allows single selection, so the first selected item is the only one; with nothing
// selected this returns null.
QListWidgetItem* SelectedEntry(const QListWidget* list) {
    const QList<QListWidgetItem*> selected = list->selectedItems();
    return selected.isEmpty() ? nullptr : selected.front();
}

}  // namespace

ContentPage::ContentPage(const Seams& seams, std::string sApplicationFolder, QWidget* parent)
    : WizardPage(Page::Content, seams, parent), m_sApplicationFolder(std::move(sApplicationFolder)) {
    CaptionLabel(this, "lblSetup3", tr("Multimedia Files:"), {0, 0});
    auto* dropList = Place(new FileDropList(this), "lstFiles", TwipsRect(0, 240, 5295, 1815));
    connect(dropList, &FileDropList::FilesDropped, this, &ContentPage::AddFilesToList);
    lstFiles = dropList;
    lstFiles->setSelectionMode(QAbstractItemView::SingleSelection);
    cmdAddFile = Button(this, "cmdAddFile", tr("&Add..."), TwipsRect(5400, 240, 1455, 375));
    cmdRemoveFile = Button(this, "cmdRemoveFile", tr("&Remove"), TwipsRect(5400, 720, 1455, 375));
    cmdFileDetails = Button(this, "cmdFileDetails", tr("File &Details"), TwipsRect(5400, 1320, 1455, 375));
    connect(cmdAddFile, &QPushButton::clicked, this, &ContentPage::cmdAddFile_Click);
    connect(cmdRemoveFile, &QPushButton::clicked, this, &ContentPage::cmdRemoveFile_Click);
    connect(cmdFileDetails, &QPushButton::clicked, this, &ContentPage::cmdFileDetails_Click);
    connect(lstFiles, &QListWidget::itemDoubleClicked, this, &ContentPage::lstFiles_DblClick);
    // Any change of selection, including one caused by a removal, sets the two buttons again.
    connect(lstFiles, &QListWidget::itemSelectionChanged, this, &ContentPage::UpdateFileButtons);
    // The list starts empty, so both buttons start disabled.
    UpdateFileButtons();
}

void ContentPage::UpdateFileButtons() {
    const bool bSelected = SelectedEntry(lstFiles) != nullptr;
    cmdRemoveFile->setEnabled(bSelected);
    cmdFileDetails->setEnabled(bSelected);
}

void ContentPage::Fill(const PackageAnswers& answers) {
    QStringList paths;
    for (const ContentFile& file : answers.contentFiles) {
        paths.push_back(QString::fromStdString(file.path));
        // The mark is stored in m_fileDetails under the path, where Collect reads it back through
        // IsMarked.
        m_fileDetails.GetFileDetails(file.path)->bIsActiveX = file.registerAsActiveX;
    }
    AddFilesToList(paths);
}

// The answers follow the list's order, one entry for each row.
void ContentPage::Collect(PackageAnswers& answers) const {
    answers.contentFiles.clear();
    answers.contentFiles.reserve(static_cast<size_t>(lstFiles->count()));
    for (int i = 0; i < lstFiles->count(); ++i) {
        const std::string sPath = lstFiles->item(i)->text().toStdString();
        answers.contentFiles.push_back({sPath, m_fileDetails.IsMarked(sPath)});
    }
}

void ContentPage::cmdAddFile_Click() {
    // A cancelled or failed dialog chooses nothing, and says nothing.
    AddFilesToList(m_seams.fileDialogs.OpenFiles(window(), tr("Add File"), AllFilesFilter()));
}

void ContentPage::AddFilesToList(const QStringList& paths) {
    if (paths.isEmpty()) {
        return;
    }
    WaitPointer hourglass;  // over the whole batch, its warnings included
    std::vector<LeftOutFile> leftOut;
    qsizetype iNext = 0;  // the first path not tried yet
    // The loop stops at the first full list and leaves iNext on the first untried path. For
    // example, with one free place and three acceptable paths, the first is added, iNext ends at
    // 1, and two are reported below as not added.
    for (; iNext < paths.size() && lstFiles->count() < kMostContentFiles; ++iNext) {
        const std::string sFilePathName = paths[iNext].toStdString();
        const ContentFileObstacle obstacle = ContentFileObstacleOf(sFilePathName, m_contentNames);
        // A refused path still counts as tried, so it is told in the refusal box and not counted
        // as left over.
        if (obstacle != ContentFileObstacle::None) {
            leftOut.push_back({sFilePathName, obstacle});
            continue;
        }
        m_contentNames.Add(sFilePathName);
        lstFiles->addItem(paths[iNext]);
    }
    // One box for all the files refused, however many: the batch has gone on without them.
    if (!leftOut.empty()) {
        Show({MessageId::ContentFileRefused, QString::fromStdString(LeftOutFilesWarning(leftOut)),
              MessageIcon::Warning, MessageButtons::Ok, tr("Add")});
    }
    // Any paths left untried are told here, as a count of paths.size() - iNext.
    if (iNext < paths.size()) {
        Show(
            {MessageId::ContentListFull,
             QString::fromStdString(ContentListFullWarning(static_cast<int>(paths.size() - iNext))),
             MessageIcon::Warning, MessageButtons::Ok, tr("Add")});
    }
}

void ContentPage::cmdRemoveFile_Click() {
    QListWidgetItem* entry = SelectedEntry(lstFiles);
    if (!entry) {
        return;
    }
    // The name leaves m_contentNames as its row goes, so the same file can be added again later.
    // takeItem hands the item back, and the delete frees it.
    m_contentNames.Remove(entry->text().toStdString());
    delete lstFiles->takeItem(lstFiles->row(entry));
    UpdateFileButtons();
}

void ContentPage::cmdFileDetails_Click() {
    if (const QListWidgetItem* entry = SelectedEntry(lstFiles)) {
        OpenFileDetails(entry->text().toStdString(), window(), m_fileDetails, m_seams, m_sApplicationFolder);
    }
}

// The clicked item is not used: the details open for the selected entry, which a double click has
// just selected.
void ContentPage::lstFiles_DblClick() {
    cmdFileDetails_Click();
}

}  // namespace glimforge
