/*
 * Exercises the wizard's content page, which WizardFixture opens and moves to before each test.
 * Files reach the list in two ways: through AddContentFiles, which answers the scripted file
 * dialog, and through Drop, which sends real drag-enter and drop events to the list's viewport.
 * The tests expect both ways to keep the same rules. Names are unique without regard to case or
 * folder. Refused files are reported in one warning box per batch while the rest of the batch is
 * still added. The list holds at most 32767 entries. The last tests move on to the screens page,
 * whose five lists are filled from the content list.
 */
#include <QApplication>
#include <QComboBox>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QMimeData>
#include <QTest>
#include <QUrl>

#include "core/platform/NativePath.h"
#include "gui/seams/WaitPointer.h"
#include "support/WizardFixture.h"

namespace glimforge::test {
namespace {

// The warning expected whenever a batch refuses any file: one box titled Add with an OK button.
const ExpectedMessage kRefused{MessageId::ContentFileRefused, MessageIcon::Warning,
                               MessageButtons::Ok, "Add"};

class ContentListTest : public WizardFixture {
protected:
    // Every test starts on the content page with an empty list.
    void SetUp() override {
        WizardFixture::SetUp();
        OpenWizard();
        GoToPage(Page::Content);
    }

    QListWidget* List() const { return Find<QListWidget>("lstFiles"); }

    // The entries' texts in list order. These are the full paths as given, not bare names.
    QStringList Listed() const {
        QStringList entries;
        for (int i = 0; i < List()->count(); ++i) {
            entries.push_back(List()->item(i)->text());
        }
        return entries;
    }

    // Every entry of the named combo box, including the empty first entry the screen lists carry.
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
    // The path of a file of the same name in another folder.
    QString Elsewhere(const std::string& sName) const {
        return QString::fromStdString(JoinPath(workFolder / "elsewhere", sName));
    }
    // Writes the file so that a drop, which refuses a path that does not exist, finds it on disk;
    // returns the same path that Content gives.
    QString MadeContent(const std::string& sName) const {
        WriteTextFile(Content(sName).toStdString(), "content of " + sName);
        return Content(sName);
    }

    void Select(int iRow) { List()->setCurrentRow(iRow); }

    // Drags the files onto the list as the desktop's file manager would; true when the list took
    // them.
    bool Drop(const QStringList& paths) {
        // A QMimeData on the stack is enough, since sendEvent delivers both events synchronously
        // before it goes out of scope.
        QMimeData data;
        QList<QUrl> urls;
        for (const QString& sPath : paths) {
            urls.push_back(QUrl::fromLocalFile(sPath));
        }
        data.setUrls(urls);
        // In an item view, drag events are delivered to the viewport, not to the list widget
        // itself.
        QWidget* target = List()->viewport();
        EXPECT_TRUE(target->acceptDrops());  // so that a real drag reaches it
        QDragEnterEvent enter(QPoint(10, 10), Qt::CopyAction, &data, Qt::LeftButton,
                              Qt::NoModifier);
        QApplication::sendEvent(target, &enter);
        // A rejected drag-enter means a real drag would never reach the drop, so no drop is sent.
        if (!enter.isAccepted()) {
            return false;
        }
        QDropEvent drop(QPointF(10, 10), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(target, &drop);
        return drop.isAccepted();
    }
};

// Two batches: the second is appended after the first, each keeps the order given, and each opens
// the dialog titled Add File once.
TEST_F(ContentListTest, AddListsTheChosenFilesInOrderAsGiven) {
    const QStringList chosen = {Content("index.htm"), Content("stars.gif"), Content("chime.wav")};
    AddContentFiles(chosen);
    AddContentFiles({Content("about.htm")});

    EXPECT_EQ(Listed(), chosen + QStringList{Content("about.htm")});
    ASSERT_EQ(seams.fileDialogs.Requests().size(), 2u);
    EXPECT_EQ(seams.fileDialogs.Requests()[0].front(), "Add File");
    // The wait pointer shown while a batch is added must be gone once the batch ends.
    EXPECT_FALSE(IsWaitPointerShown());
}

TEST_F(ContentListTest, CancelledDialogAddsNothingAndSaysNothing) {
    AddContentFiles({});  // the dialog is cancelled
    EXPECT_TRUE(Listed().isEmpty());
    EXPECT_TRUE(seams.messageBoxes.Shown().empty());
}

// INDEX.HTM from another folder clashes with index.htm. stars.gif before it and chime.wav after it
// still join the list.
TEST_F(ContentListTest, DuplicateInTheMiddleOfABatchIsRefusedAndTheBatchGoesOn) {
    AddContentFiles({Content("index.htm")});
    seams.messageBoxes.Expect(kRefused);
    AddContentFiles({Content("stars.gif"), Elsewhere("INDEX.HTM"), Content("chime.wav")});

    EXPECT_EQ(Listed(),
              (QStringList{Content("index.htm"), Content("stars.gif"), Content("chime.wav")}));
    ASSERT_EQ(seams.messageBoxes.Shown().size(), 1u);
    // The warning is shown while the batch is still running, so the wait pointer is up at that
    // moment and gone afterwards.
    EXPECT_TRUE(seams.messageBoxes.Shown()[0].bWaitPointer);
    EXPECT_FALSE(IsWaitPointerShown());
}

// Four names the test expects refused. The single warning counts all four and quotes, in double
// quotes, a part of the second name.
TEST_F(ContentListTest, NameWindowsOrTheCodePageCannotHoldIsRefusedAndTheBatchGoesOn) {
    const char* const refused[] = {"what?.htm", "\xE6\x97\xA5\xE6\x9C\xAC.htm", "COM\xC2\xB9.htm",
                                   "CON .htm"};
    QStringList batch;
    for (const char* sName : refused) {
        batch << Content(sName);
    }
    seams.messageBoxes.Expect(kRefused);
    // index.htm comes last in the batch and is still added after the four refusals.
    AddContentFiles(batch + QStringList{Content("index.htm")});
    EXPECT_EQ(Listed(), QStringList{Content("index.htm")});
    const QString sWarning = seams.messageBoxes.Shown()[0].message.text;
    EXPECT_TRUE(sWarning.startsWith("4 files were not added.")) << sWarning.toStdString();
    EXPECT_TRUE(sWarning.contains(QString::fromUtf8("\"\xE6\x97\xA5\""))) << sWarning.toStdString();
}

// Adding a folder again refuses every file in it, in one message that the author can
// dismiss at once; the new files of the batch still join the list.
TEST_F(ContentListTest, ManyFilesAlreadyListedAreToldInOneMessage) {
    // The same 5000 files are added twice. The second batch adds only index.htm, which brings the
    // list to 5001.
    QStringList folder;
    for (int i = 0; i < 5000; ++i) {
        folder.push_back(Content("frame" + std::to_string(i) + ".png"));
    }
    AddContentFiles(folder);
    seams.messageBoxes.Expect({MessageId::ContentFileRefused, MessageIcon::Warning,
                               MessageButtons::Ok, "Add", "5000 files were not added."});
    AddContentFiles(folder + QStringList{Content("index.htm")});

    EXPECT_EQ(List()->count(), 5001);
    EXPECT_EQ(Listed().back(), Content("index.htm"));
    ASSERT_EQ(seams.messageBoxes.Shown().size(), 1u);
    const QString sWarning = seams.messageBoxes.Shown()[0].message.text;
    EXPECT_TRUE(sWarning.contains("frame0.png")) << sWarning.toStdString();
    // Of the 5000 refused, 4990 are summed up as a count, so ten are named, frame0.png among them.
    EXPECT_TRUE(sWarning.contains("and 4990 more")) << sWarning.toStdString();
    EXPECT_TRUE(seams.messageBoxes.Shown()[0].bWaitPointer);
}

// A drop refuses a name on the same grounds as the file dialog and still adds index.htm from the
// same drag.
TEST_F(ContentListTest, DroppedNameTheCodePageCannotHoldIsRefused) {
    seams.messageBoxes.Expect(kRefused);
    ASSERT_TRUE(
        Drop({MadeContent("\xD0\xBA\xD0\xBB\xD1\x8E\xD1\x87.ocx"), MadeContent("index.htm")}));
    EXPECT_EQ(Listed(), QStringList{Content("index.htm")});
}

// Both buttons follow the selection. They are off on an empty list, off with entries but none
// selected, and on once row 1 is selected.
TEST_F(ContentListTest, RemoveAndFileDetailsAreEnabledOnlyWithAnEntrySelected) {
    EXPECT_FALSE(IsEnabled("cmdRemoveFile"));
    EXPECT_FALSE(IsEnabled("cmdFileDetails"));
    AddContentFiles({Content("index.htm"), Content("stars.gif")});
    List()->clearSelection();
    EXPECT_FALSE(IsEnabled("cmdRemoveFile"));
    EXPECT_FALSE(IsEnabled("cmdFileDetails"));

    Select(1);
    EXPECT_TRUE(IsEnabled("cmdRemoveFile"));
    EXPECT_TRUE(IsEnabled("cmdFileDetails"));
    Click("cmdRemoveFile");
    EXPECT_EQ(Listed(), QStringList{Content("index.htm")});
    // After a removal, whatever selection remains decides, so the test compares against the list's
    // own state rather than a fixed value.
    EXPECT_EQ(IsEnabled("cmdRemoveFile"), !List()->selectedItems().isEmpty());
    EXPECT_EQ(IsEnabled("cmdFileDetails"), !List()->selectedItems().isEmpty());
}

TEST_F(ContentListTest, RemoveDropsTheSelectedEntryAndFreesItsName) {
    AddContentFiles({Content("index.htm"), Content("stars.gif")});
    // Remove with nothing selected does nothing, so both entries stay.
    List()->clearSelection();
    Click("cmdRemoveFile");
    EXPECT_EQ(Listed().size(), 2);

    Select(0);
    Click("cmdRemoveFile");
    EXPECT_EQ(Listed(), QStringList{Content("stars.gif")});

    AddContentFiles({Elsewhere("index.htm")});  // no warning: the name is free again
    EXPECT_EQ(Listed(), (QStringList{Content("stars.gif"), Elsewhere("index.htm")}));
}

// index.htm from another folder is listed first, so the dropped index.htm is refused while
// stars.gif and chime.wav from the same drop are added.
TEST_F(ContentListTest, DroppedFilesAreAddedAsIfChosen) {
    AddContentFiles({Elsewhere("index.htm")});
    seams.messageBoxes.Expect(kRefused);
    ASSERT_TRUE(
        Drop({MadeContent("stars.gif"), MadeContent("index.htm"), MadeContent("chime.wav")}));

    EXPECT_EQ(Listed(),
              (QStringList{Elsewhere("index.htm"), Content("stars.gif"), Content("chime.wav")}));
    EXPECT_TRUE(seams.messageBoxes.Shown()[0].bWaitPointer);
}

// A drag carrying a folder or a missing path is rejected at drag-enter, so even stars.gif from the
// same drag is not added.
TEST_F(ContentListTest, DragCarryingAFolderOrAMissingFileIsRefusedWhole) {
    std::filesystem::create_directories(ToNativePath(workFolder / "folder"));
    EXPECT_FALSE(Drop({MadeContent("stars.gif"), QString::fromStdString(workFolder / "folder")}));
    EXPECT_FALSE(Drop({MadeContent("stars.gif"), Content("gone.htm")}));
    EXPECT_TRUE(Listed().isEmpty());
}

TEST_F(ContentListTest, FullListRefusesTheRestOfTheBatchWithOneWarning) {
    QStringList batch;
    for (int i = 0; i < 32767 + 2; ++i) {
        batch.push_back(Content("file" + std::to_string(i) + ".gif"));
    }
    seams.messageBoxes.Expect(
        {MessageId::ContentListFull, MessageIcon::Warning, MessageButtons::Ok, "Add"});
    AddContentFiles(batch);
    EXPECT_EQ(List()->count(), 32767);
    EXPECT_EQ(Listed().back(), Content("file32766.gif"));
}

// The five lists on the screens page, each expected to offer the same entries.
const char* const kScreenLists[] = {"cboStartup", "cboPreview", "cboAbout", "cboProperties",
                                    "cboHelp"};

// The expected order ignores case: apple.htm, then the name with a non-ASCII first byte, then
// INDEX.HTM, notes.htm.txt, page.html and Zebra.htm. Entries show as bare names even for a file
// from another folder. logo.gif is left out while notes.htm.txt is offered.
TEST_F(ContentListTest, ScreenListsOfferTheHtmlFilesInAlphabeticalOrder) {
    AddContentFiles({Content("page.html"), Content("logo.gif"), Content("notes.htm.txt"),
                     Elsewhere("INDEX.HTM"), Content("Zebra.htm"),
                     Content("\xC3\x89"
                             "clair.htm"),
                     Content("apple.htm")});
    GoToPage(Page::Screens);
    for (const char* sList : kScreenLists) {
        EXPECT_EQ(Offered(sList),
                  (QStringList{"", "apple.htm",
                               QString::fromUtf8("\xC3\x89"
                                                 "clair.htm"),
                               "INDEX.HTM", "notes.htm.txt", "page.html", "Zebra.htm"}))
            << sList;
    }
}

// Texts typed or picked on the screens page outlive a trip Back. Removing a picked file from the
// content list keeps the About text but drops the file from the About list's choices.
TEST_F(ContentListTest, ScreenTextsSurviveLeavingAndReenteringPageFive) {
    AddContentFiles({Content("index.htm"), Content("about.htm")});
    GoToPage(Page::Screens);
    Type("cboStartup", "http://example.com/night-sky/");
    // Index 1 is about.htm because index 0 is the empty entry.
    Find<QComboBox>("cboAbout")->setCurrentIndex(1);  // about.htm, picked
    Click("cmdBack");
    Select(1);
    Click("cmdRemoveFile");  // about.htm leaves the list, and stays as the About text
    Click("cmdNext");

    EXPECT_EQ(Text("cboStartup"), "http://example.com/night-sky/");
    EXPECT_EQ(Text("cboAbout"), "about.htm");
    EXPECT_EQ(Offered("cboAbout"), (QStringList{"", "index.htm"}));
}

// What is typed is what is written: no list completes a typed text on its own, and a page
// is still picked from the list.
TEST_F(ContentListTest, ScreenTextsStayAsTypedAndPagesArePickedFromTheList) {
    // "ab" is the start of about.htm, so a list that completed typed text would turn it into
    // about.htm. The test checks that Tab leaves "ab" as typed and moves the focus on.
    AddContentFiles({Content("index.htm"), Content("about.htm")});
    GoToPage(Page::Screens);
    // Makes the wizard the active window so that the focus and key events below reach its
    // controls.
    QApplication::setActiveWindow(wizard.get());
    for (const char* sList : kScreenLists) {
        SCOPED_TRACE(sList);
        auto* list = Find<QComboBox>(sList);
        list->setFocus();
        Type(sList, "ab");
        QTest::keyClick(list->lineEdit(), Qt::Key_Tab);
        EXPECT_EQ(Text(sList), "ab");
        EXPECT_FALSE(list->hasFocus());

        list->showPopup();
        QAbstractItemView* popup = list->view();
        const QModelIndex about = popup->model()->index(1, 0);
        ASSERT_EQ(about.data().toString(), "about.htm");
        // A click on row 1 of the popup picks about.htm.
        QTest::mouseClick(popup->viewport(), Qt::LeftButton, {}, popup->visualRect(about).center());
        EXPECT_EQ(Text(sList), "about.htm");
    }

    // The first Enter presses Next, which checks "index" as typed: no listed file has that name.
    auto* startup = Find<QComboBox>("cboStartup");
    startup->setFocus();
    Type("cboStartup", "index");
    // The refusal is expected as an information box, not a warning.
    seams.messageBoxes.Expect({MessageId::StartupRefused, MessageIcon::Information});
    QTest::keyClick(startup->lineEdit(), Qt::Key_Return);
    // The wizard stays on the screens page, and "index" is not completed to index.htm.
    EXPECT_EQ(CurrentPage(), Page::Screens);
    EXPECT_EQ(Text("cboStartup"), "index");
}

}  // namespace
}  // namespace glimforge::test
