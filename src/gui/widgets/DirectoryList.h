#pragma once

#include <QStyle>
#include <QTreeWidget>

namespace glimforge {

// One existing directory at a time, shown with the folders above it and the
// folders inside it. Double click or Enter on a folder opens it.
class DirectoryList : public QTreeWidget {
    Q_OBJECT

public:
    explicit DirectoryList(QWidget* parent = nullptr);

    // The full path of the directory shown, in the platform's form.
    QString Path() const { return m_sPath; }

    // Shows the directory. A Failure when the path does not name an existing,
    // readable directory; the list then stays as it was. A relative path is taken
    // from the program's working directory, as the file system takes it.
    void MoveTo(const QString& sPath);

    // Shows the drive's current directory. A Failure when the drive cannot be read.
    void MoveToDrive(const QString& sDrive);

signals:
    // The directory shown is another one now.
    void PathChanged();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    // No expand marks: every folder shown stays open, indented under the one above.
    void drawBranches(QPainter*, const QRect&, const QModelIndex&) const override {}

private:
    void ShowDirectory(const QString& sDirectory);
    QTreeWidgetItem* AddFolder(QTreeWidgetItem* parent, const QString& sPath, QStyle::StandardPixmap icon);
    void Open(QTreeWidgetItem* item);

    QString m_sPath;
};

}  // namespace glimforge
