#include <QApplication>
#include <QComboBox>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QListWidget>
#include <QMimeData>
#include <QUrl>

#include "core/platform/NativePath.h"
#include "gui/seams/WaitPointer.h"
#include "support/WizardFixture.h"

namespace glimforge::test {
namespace {

using namespace std::string_literals;  // "..."s keeps the NULs inside the text

Message DuplicateWarning(const QString& sName) {
    return {"A file with the name " + sName + " already exists.  This file cannot be added.", MessageIcon::Warning,
            MessageButtons::Ok, "Add"};
}

class ContentListTest : public WizardFixture {
protected:
    void SetUp() override {
        WizardFixture::SetUp();
        OpenWizard();
        GoToPage(4);
    }

    QListWidget* List() const { return Find<QListWidget>("lstFiles"); }

    QStringList Listed() const {
        QStringList entries;
        for (int i = 0; i < List()->count(); ++i) {
            entries.push_back(List()->item(i)->text());
        }
        return entries;
    }

    QStringList Offered(const QString& sScreenList) const {
        auto* list = Find<QComboBox>(sScreenList);
        QStringList entries;
        for (int i = 0; i < list->count(); ++i) {
            entries.push_back(list->itemText(i));
        }
        return entries;
    }

    // The path of a content file in the work folder; the file exists once made.
    QString Content(const std::string& sName) const {
        return QString::fromStdString(JoinPath(workFolder / "content", sName));
    }
    QString MadeContent(const std::string& sName) const {
        WriteTextFile(Content(sName).toStdString(), "content of " + sName);
        return Content(sName);
    }

    void AddThroughDialog(const QStringList& paths) {
        seams.fileDialogs.Choose(paths);
        Click("cmdAddFile");
    }

    void Select(int iRow) { List()->setCurrentRow(iRow); }

    // Drags the files onto the list as the desktop's file manager would; true when the list took them.
    bool Drop(const QStringList& paths) {
        QMimeData data;
        QList<QUrl> urls;
        for (const QString& sPath : paths) {
            urls.push_back(QUrl::fromLocalFile(sPath));
        }
        data.setUrls(urls);
        QWidget* target = List()->viewport();
        EXPECT_TRUE(target->acceptDrops());  // so that a real drag reaches it
        QDragEnterEvent enter(QPoint(10, 10), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(target, &enter);
        if (!enter.isAccepted()) {
            return false;
        }
        QDropEvent drop(QPointF(10, 10), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(target, &drop);
        return drop.isAccepted();
    }
};

TEST_F(ContentListTest, AddListsTheChosenFilesInOrderAsGiven) {
    const QStringList chosen = {Content("index.htm"), Content("stars.gif"), Content("chime.wav")};
    AddThroughDialog(chosen);
    AddThroughDialog({Content("about.htm")});

    EXPECT_EQ(Listed(), chosen + QStringList{Content("about.htm")});
    ASSERT_EQ(seams.fileDialogs.Requests().size(), 2u);
    EXPECT_EQ(seams.fileDialogs.Requests()[0].front(), "Add File");
    EXPECT_FALSE(IsWaitPointerShown());
}

TEST_F(ContentListTest, CancelledDialogAddsNothingAndSaysNothing) {
    Click("cmdAddFile");  // nothing queued: the dialog is cancelled
    EXPECT_TRUE(Listed().isEmpty());
    EXPECT_TRUE(seams.messageBoxes.Shown().empty());
}

TEST_F(ContentListTest, DuplicateInTheMiddleOfABatchIsRefusedAndTheBatchGoesOn) {
    AddThroughDialog({Content("index.htm")});
    seams.messageBoxes.Expect(DuplicateWarning("INDEX.HTM"));
    AddThroughDialog({Content("stars.gif"), "/elsewhere/INDEX.HTM", Content("chime.wav")});

    EXPECT_EQ(Listed(), (QStringList{Content("index.htm"), Content("stars.gif"), Content("chime.wav")}));
    ASSERT_EQ(seams.messageBoxes.Shown().size(), 1u);
    EXPECT_TRUE(seams.messageBoxes.Shown()[0].bWaitPointer);
    EXPECT_FALSE(IsWaitPointerShown());
}

TEST_F(ContentListTest, NameWindowsCannotHoldIsRefusedAndTheBatchGoesOn) {
    seams.messageBoxes.ExpectContaining({"\"" + Content("what?.htm") + "\" cannot be added, because its name holds the "
                                         "character \"?\"",
                                         MessageIcon::Warning, MessageButtons::Ok, "Add"});
    AddThroughDialog({Content("what?.htm"), Content("index.htm")});
    EXPECT_EQ(Listed(), QStringList{Content("index.htm")});
}

TEST_F(ContentListTest, WindowsDialogResultsAddTheirPaths) {
    wizard->AddFilesFromDialog(QString::fromStdString("C:\\Content\0index.htm\0stars.gif\0"s));
    wizard->AddFilesFromDialog("\\\\server\\share\\chime.wav");
    EXPECT_EQ(Listed(), (QStringList{"C:\\Content\\index.htm", "C:\\Content\\stars.gif", "\\\\server\\share\\chime.wav"}));
}

TEST_F(ContentListTest, RemoveDropsTheSelectedEntryAndFreesItsName) {
    AddThroughDialog({Content("index.htm"), Content("stars.gif")});
    List()->clearSelection();
    Click("cmdRemoveFile");
    EXPECT_EQ(Listed().size(), 2);

    Select(0);
    Click("cmdRemoveFile");
    EXPECT_EQ(Listed(), QStringList{Content("stars.gif")});

    AddThroughDialog({"/elsewhere/index.htm"});  // no warning: the name is free again
    EXPECT_EQ(Listed(), (QStringList{Content("stars.gif"), "/elsewhere/index.htm"}));
}

TEST_F(ContentListTest, DroppedFilesAreAddedAsIfChosen) {
    AddThroughDialog({"/elsewhere/index.htm"});
    seams.messageBoxes.Expect(DuplicateWarning("index.htm"));
    ASSERT_TRUE(Drop({MadeContent("stars.gif"), MadeContent("index.htm"), MadeContent("chime.wav")}));

    EXPECT_EQ(Listed(), (QStringList{"/elsewhere/index.htm", Content("stars.gif"), Content("chime.wav")}));
    EXPECT_TRUE(seams.messageBoxes.Shown()[0].bWaitPointer);
}

TEST_F(ContentListTest, DragCarryingAFolderOrAMissingFileIsRefusedWhole) {
    std::filesystem::create_directories(ToNativePath(workFolder / "folder"));
    EXPECT_FALSE(Drop({MadeContent("stars.gif"), QString::fromStdString(workFolder / "folder")}));
    EXPECT_FALSE(Drop({MadeContent("stars.gif"), Content("gone.htm")}));
    EXPECT_TRUE(Listed().isEmpty());
}

TEST_F(ContentListTest, FullListRefusesTheRestOfTheBatchWithOneWarning) {
    QStringList batch;
    for (int i = 0; i < 32767 + 2; ++i) {
        batch.push_back(QStringLiteral("/content/file%1.gif").arg(i));
    }
    seams.messageBoxes.ExpectContaining({"the last 2 file(s) you chose were not added", MessageIcon::Warning,
                                         MessageButtons::Ok, "Add"});
    AddThroughDialog(batch);
    EXPECT_EQ(List()->count(), 32767);
    EXPECT_EQ(Listed().back(), "/content/file32766.gif");
}

const char* const kScreenLists[] = {"cboStartup", "cboPreview", "cboAbout", "cboProperties", "cboHelp"};

TEST_F(ContentListTest, ScreenListsOfferTheHtmlFilesInAlphabeticalOrder) {
    AddThroughDialog({Content("page.html"), Content("logo.gif"), Content("notes.htm.txt"), "/site/INDEX.HTM"});
    GoToPage(5);
    for (const char* sList : kScreenLists) {
        EXPECT_EQ(Offered(sList), (QStringList{"", "INDEX.HTM", "notes.htm.txt", "page.html"})) << sList;
    }
}

TEST_F(ContentListTest, ScreenTextsSurviveLeavingAndReenteringPageFive) {
    AddThroughDialog({Content("index.htm"), Content("about.htm")});
    GoToPage(5);
    Type("cboStartup", "http://example.com/night-sky/");
    Find<QComboBox>("cboAbout")->setCurrentIndex(1);  // about.htm, picked
    Click("cmdBack");
    Select(1);
    Click("cmdRemoveFile");  // about.htm leaves the list, and stays as the About text
    Click("cmdNext");

    EXPECT_EQ(Text("cboStartup"), "http://example.com/night-sky/");
    EXPECT_EQ(Text("cboAbout"), "about.htm");
    EXPECT_EQ(Offered("cboAbout"), (QStringList{"", "index.htm"}));
}

}  // namespace
}  // namespace glimforge::test
