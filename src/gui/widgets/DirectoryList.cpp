/*
 * Keeps a tree list showing one readable directory at a time: the chain of folders from the root
 * down to it, each nested under the one above, then its subfolders. MoveTo checks the path,
 * rebuilds the tree through ShowDirectory and AddFolder, and emits PathChanged only when the
 * directory differs from m_sPath. Every item carries its full path in its user-role data, which
 * Open and the Enter key read back to move there.
 */
#include "gui/widgets/DirectoryList.h"

#include <QDir>
#include <QFileInfo>
#include <QKeyEvent>

#include "core/platform/Failure.h"
#include "gui/seams/SystemFolders.h"

namespace glimforge {

namespace {

// Cleans the path, collapsing "." and ".." parts and doubled separators, and turns its separators
// into the platform's, so every path stored or shown has one form.
QString PlatformPath(const QString& sPath) {
    return QDir::toNativeSeparators(QDir::cleanPath(sPath));
}

// The full path of the directory; a Failure when it is none that can be read.
QString ReadableDirectory(const QString& sPath) {
    // An empty path fails before any lookup in the file system.
    if (sPath.isEmpty()) {
        throw Failure("No folder was given.");
    }
    const QFileInfo directory(sPath);
    // The full path is worked out before the checks so that both failure messages can name it; a
    // relative path resolves against the working directory.
    const QString sFullPath = PlatformPath(directory.absoluteFilePath());
    if (!directory.isDir()) {
        throw Failure("The folder \"" + sFullPath.toStdString() + "\" does not exist.");
    }
    if (!directory.isReadable()) {
        throw Failure("The folder \"" + sFullPath.toStdString() + "\" cannot be read.");
    }
    return sFullPath;
}

// The directory and the folders above it, the root first.
QStringList FoldersDownTo(const QString& sDirectory) {
    QStringList folders{sDirectory};
    QDir folder(sDirectory);
    // cdUp fails at the root or when the parent cannot be entered, which ends the loop; for
    // example "/usr/share" gives "/", "/usr", "/usr/share".
    while (!folder.isRoot() && folder.cdUp()) {
        folders.prepend(PlatformPath(folder.absolutePath()));
    }
    return folders;
}

QString FolderCaption(const QString& sPath) {
    const QString sName = QFileInfo(sPath).fileName();
    return sName.isEmpty() ? sPath : sName;  // a root is shown by its path
}

QString ItemPath(const QTreeWidgetItem* item) {
    return item->data(0, Qt::UserRole).toString();
}

}  // namespace

DirectoryList::DirectoryList(QWidget* parent) : QTreeWidget(parent) {
    setHeaderHidden(true);
    setRootIsDecorated(false);
    setItemsExpandable(false);
    setExpandsOnDoubleClick(false);
    // Each level is indented by two average character widths of the list's font.
    setIndentation(fontMetrics().averageCharWidth() * 2);
    connect(this, &QTreeWidget::itemDoubleClicked, this, &DirectoryList::Open);
    // If the root cannot be shown either, the second Failure leaves the constructor.
    try {
        MoveTo(QDir::homePath());
    } catch (const Failure&) {
        MoveTo(QDir::rootPath());
    }
}

void DirectoryList::MoveTo(const QString& sPath) {
    const QString sDirectory = ReadableDirectory(sPath);
    // Compared before ShowDirectory replaces m_sPath; on the first call m_sPath is empty, so the
    // signal is emitted even though nothing is connected yet.
    const bool bChanged = !IsSamePath(sDirectory, m_sPath);
    ShowDirectory(sDirectory);
    if (bChanged) {
        emit PathChanged();
    }
}

void DirectoryList::MoveToDrive(const QString& sDrive) {
    try {
        MoveTo(DriveCurrentDirectory(sDrive));
    } catch (const Failure&) {
        throw Failure("The drive \"" + sDrive.toStdString() +
                      "\" cannot be read. Check that it holds a medium and is connected, or pick another drive.");
    }
}

void DirectoryList::keyPressEvent(QKeyEvent* event) {
    const bool bEnter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    // Enter on the open directory itself goes on to the window's default button.
    if (bEnter && currentItem() && !IsSamePath(ItemPath(currentItem()), m_sPath)) {
        Open(currentItem());
        return;
    }
    QTreeWidget::keyPressEvent(event);
}

void DirectoryList::ShowDirectory(const QString& sDirectory) {
    // Every item is rebuilt from scratch, so a folder created or removed since the last listing
    // shows up or drops out.
    clear();
    QTreeWidgetItem* shown = nullptr;
    for (const QString& sFolder : FoldersDownTo(sDirectory)) {
        // Each folder becomes the child of the one before, so shown ends as the item of the
        // directory itself.
        shown = AddFolder(shown, sFolder, QStyle::SP_DirOpenIcon);
    }
    const QFileInfoList inside =
        QDir(sDirectory).entryInfoList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name | QDir::IgnoreCase);
    for (const QFileInfo& folder : inside) {
        // Unreadable subfolders are still listed but disabled, so they cannot be opened.
        AddFolder(shown, PlatformPath(folder.absoluteFilePath()), QStyle::SP_DirClosedIcon)
            ->setDisabled(!folder.isReadable());
    }
    // The list's items cannot be expanded by the user, so all of them are opened here.
    expandAll();
    setCurrentItem(shown);
    scrollToItem(shown, PositionAtTop);  // the directory with the folders inside it in view
    m_sPath = sDirectory;
}

QTreeWidgetItem* DirectoryList::AddFolder(QTreeWidgetItem* parent, const QString& sPath,
                                          QStyle::StandardPixmap icon) {
    // Without a parent the item becomes a top-level item of the list.
    auto* item = parent ? new QTreeWidgetItem(parent) : new QTreeWidgetItem(this);
    item->setText(0, FolderCaption(sPath));
    item->setIcon(0, style()->standardIcon(icon));
    // ItemPath reads this path back when the item is opened.
    item->setData(0, Qt::UserRole, sPath);
    return item;
}

void DirectoryList::Open(QTreeWidgetItem* item) {
    try {
        MoveTo(ItemPath(item));
    } catch (const Failure&) {
        ShowDirectory(m_sPath);  // the folder has gone since it was listed: the listing drops it
    }
}

}  // namespace glimforge
