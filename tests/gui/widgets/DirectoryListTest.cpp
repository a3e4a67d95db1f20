/*
 * Drives a DirectoryList over a temporary tree in which stars holds Comets, asteroids, a dot-named
 * .cache and a plain file. Moving to a folder must select it, with its ancestors as parents and
 * only its visible subfolders as children. A path that is no readable directory must throw
 * Failure, and the list must neither move nor signal. PathChanged must fire only when the
 * directory named really differs.
 */
#include <QDir>
#include <QSignalSpy>
#include <QTreeWidget>
#include <gtest/gtest.h>

#include "gui/widgets/DirectoryList.h"
#include "core/platform/Failure.h"
#include "support/TempFolder.h"

namespace glimforge::test {
namespace {

class DirectoryListTest : public ::testing::Test {
protected:
    DirectoryListTest() {
        // Each folder is made by writing a file into it, so .cache exists as a real folder that
        // the list has to hide.
        WriteTextFile(work / "stars/Comets/.keep", "");
        WriteTextFile(work / "stars/asteroids/.keep", "");
        WriteTextFile(work / "stars/.cache/.keep", "");
        WriteTextFile(work / "stars/index.htm", "");
    }

    QString Folder(const std::string& sName) const {
        return QDir::toNativeSeparators(QString::fromStdString(work / sName));
    }

    TempFolder work;
    DirectoryList list;
};

QStringList Captions(const QTreeWidgetItem* parent) {
    QStringList captions;
    for (int i = 0; i < parent->childCount(); ++i) {
        captions << parent->child(i)->text(0);
    }
    return captions;
}

TEST_F(DirectoryListTest, ShowsTheFoldersAboveAndTheVisibleFoldersInside) {
    list.MoveTo(Folder("stars"));
    EXPECT_EQ(list.Path(), Folder("stars"));
    ASSERT_NE(list.currentItem(), nullptr);
    EXPECT_EQ(list.currentItem()->text(0), "stars");
    // asteroids is listed before Comets, so the children are ordered without regard to case;
    // neither .cache nor index.htm appears.
    EXPECT_EQ(Captions(list.currentItem()), (QStringList{"asteroids", "Comets"}));

    QStringList above;  // the root first, shown by its path
    for (const QTreeWidgetItem* item = list.currentItem(); item; item = item->parent()) {
        above.prepend(item->text(0));
    }
    // The root's caption is its whole path, such as / or C:\, so it is joined without a separator.
    // The remaining captions are joined with the native one, which gives back the folder's path.
    EXPECT_EQ(above.first() + above.mid(1).join(QDir::separator()), Folder("stars"));
}

TEST_F(DirectoryListTest, FailsOnWhatIsNoReadableDirectoryAndStays) {
    list.MoveTo(Folder("stars"));
    QSignalSpy changes(&list, &DirectoryList::PathChanged);
    for (const QString& sPath : {Folder("missing"), Folder("stars/index.htm"), QString()}) {
        SCOPED_TRACE(sPath.toStdString());
        EXPECT_THROW(list.MoveTo(sPath), Failure);
        EXPECT_EQ(list.Path(), Folder("stars"));
    }
    EXPECT_EQ(changes.count(), 0);
}

TEST_F(DirectoryListTest, SignalsOnlyWhenTheDirectoryChanges) {
    list.MoveTo(Folder("stars"));
    QSignalSpy changes(&list, &DirectoryList::PathChanged);
    // A trailing separator and a Comets/.. step both name the same directory, so neither counts as
    // a change.
    list.MoveTo(Folder("stars") + "/");
    list.MoveTo(Folder("stars/Comets/.."));
    EXPECT_EQ(changes.count(), 0);
    EXPECT_EQ(list.Path(), Folder("stars"));
    list.MoveTo(Folder("stars/Comets"));
    EXPECT_EQ(changes.count(), 1);
}

}  // namespace
}  // namespace glimforge::test
