/*
 * Tests the Destination page: what Next does with the typed destination, and how the folder list,
 * the drive list and the destination entry follow each other. Each test starts on the Destination
 * page. Folders are prepared under the fixture's work folder, and message boxes are scripted
 * beforehand with the answer to give. Each test then checks the boxes shown and whether the page
 * advanced to Dependencies. Accepted destinations come back trimmed and ending in one separator,
 * while refused ones leave the page and the disk as they were. Cases that rely on POSIX
 * permissions, links or folder drives are skipped on Windows.
 */
#ifndef _WIN32
#include <unistd.h>
#endif

#include <QDir>
#include <QTest>
#include <QTreeWidget>

#include "gui/widgets/DirectoryList.h"
#include "gui/widgets/DriveList.h"
#include "core/platform/Failure.h"
#include "core/platform/NativePath.h"
#include "gui/seams/WaitPointer.h"
#include "support/WizardFixture.h"

namespace glimforge::test {
namespace {

class PageChecksDestinationTest : public WizardFixture {
protected:
    // Every test begins on the Destination page with a freshly opened wizard.
    void SetUp() override {
        WizardFixture::SetUp();
        OpenWizard();
        GoToPage(Page::Destination);
    }

    // A folder of the work folder, without a trailing separator, as the directory list reports it.
    QString Folder(const std::string& sName) const {
        // Native separators make the expected text match what the list and the message boxes show
        // on each platform.
        return QDir::toNativeSeparators(QString::fromStdString(workFolder / sName));
    }

    void NextWithDestination(const QString& sTyped) {
        // Clicking Next is what runs the page's check on the text set just before.
        SetText("txtSetupDest", sTyped);
        Click("cmdNext");
    }

    // The question names the full path of the folder it would make.
    void ExpectCreateQuestion(const QString& sDestination, MessageAnswer answer) {
        // The expected text is the full path followed by CRLF, e.g. Folder("new") + "\r\n"; the
        // answer given decides whether the folder is made.
        seams.messageBoxes.Expect({MessageId::DestinationMissing, MessageIcon::Question, MessageButtons::YesNo,
                                   "Glimforge", sDestination + "\r\n"},
                                  answer);
    }

    DirectoryList* List() const { return Find<DirectoryList>("dirSetup"); }

    QTreeWidgetItem* ListItem(const QString& sCaption) const {
        // MatchRecursive searches nested items too, and value(0) yields nullptr when no caption
        // matches, which callers assert against.
        return List()->findItems(sCaption, Qt::MatchExactly | Qt::MatchRecursive).value(0);
    }
};

TEST_F(PageChecksDestinationTest, AcceptedDestinationLosesItsBlanksAndEndsInOneSeparator) {
    // Blanks on both sides are removed. The entry then equals packageDirectory, which ends in a
    // separator, while the list's Path() is Folder("package") without one.
    NextWithDestination("  " + Folder("package") + "  ");
    EXPECT_EQ(CurrentPage(), Page::Dependencies);
    EXPECT_EQ(Text("txtSetupDest").toStdString(), packageDirectory);
    EXPECT_EQ(List()->Path(), Folder("package"));

    // The second check runs on text that already ends in a separator, and the expected value shows
    // that no second separator is added.
    Click("cmdBack");  // checked again, still one separator
    Click("cmdNext");
    EXPECT_EQ(CurrentPage(), Page::Dependencies);
    EXPECT_EQ(Text("txtSetupDest").toStdString(), packageDirectory);
}

TEST_F(PageChecksDestinationTest, FolderWithoutPlainFilesIsEmpty) {
    const std::pair<std::string, std::string> rows[] = {
        {"only a subfolder", "sub/.keep"},
        {"only a hidden file", ".hidden"},
    };
    // Each row makes its own folder under the work folder, and Back returns to the Destination
    // page so that the next row starts there.
    for (const auto& [folder, inside] : rows) {
        SCOPED_TRACE(folder);
        WriteTextFile(JoinPath(workFolder / folder, inside), "x");
        NextWithDestination(Folder(folder));
        EXPECT_EQ(CurrentPage(), Page::Dependencies);
        Click("cmdBack");
    }
}

TEST_F(PageChecksDestinationTest, FolderWithAPlainFileIsRefused) {
    WriteTextFile(workFolder / "full/index.htm", "<html></html>");
    seams.messageBoxes.Expect({MessageId::DestinationRefused, MessageIcon::Warning,
                               MessageButtons::Ok, "Glimforge", Folder("full") + "\r\n"});
    NextWithDestination(Folder("full"));
    EXPECT_EQ(CurrentPage(), Page::Destination);
    EXPECT_EQ(Text("txtSetupDest"), Folder("full"));  // the directory list moved there
    // Refusal must not touch what the folder already holds.
    EXPECT_TRUE(Exists(workFolder / "full/index.htm"));
}

TEST_F(PageChecksDestinationTest, FolderThatCannotBeReadIsToldAsSuchAndNothingIsMade) {
#ifdef _WIN32
    GTEST_SKIP() << "a folder is made unreadable here through POSIX permissions";
#else
    if (geteuid() == 0) {
        GTEST_SKIP() << "root reads every folder, so none can be made unreadable for the test";
    }
    std::filesystem::create_directory(ToNativePath(workFolder / "locked"));
    // With no permissions, the folder's contents cannot be listed by this non-root process.
    std::filesystem::permissions(ToNativePath(workFolder / "locked"), std::filesystem::perms::none);
    seams.messageBoxes.Expect({MessageId::DestinationRefused, MessageIcon::Warning,
                               MessageButtons::Ok, "Glimforge", Folder("locked") + "\r\n"});
    NextWithDestination(Folder("locked"));
    // Permissions are restored before the checks so that is_empty can read the folder, and so the
    // work folder can be removed after the test even when an expectation fails.
    std::filesystem::permissions(ToNativePath(workFolder / "locked"),
                                 std::filesystem::perms::owner_all);
    EXPECT_EQ(CurrentPage(), Page::Destination);
    EXPECT_TRUE(std::filesystem::is_empty(ToNativePath(workFolder / "locked")));
#endif
}

TEST_F(PageChecksDestinationTest, MissingFolderAnsweredNoCreatesNothing) {
    ExpectCreateQuestion(Folder("new"), MessageAnswer::No);
    // The trailing blank is trimmed before the question, which names Folder("new") without it.
    NextWithDestination(Folder("new") + " ");
    EXPECT_EQ(CurrentPage(), Page::Destination);
    EXPECT_FALSE(Exists(workFolder / "new"));
}

TEST_F(PageChecksDestinationTest, MissingFolderWhoseParentIsMissingCannotBeCreated) {
    const QString sDestination = Folder("missing/new");
    // Answering Yes leads to an error naming the missing parent, and the parent is not made
    // either, so only one missing level is ever created.
    ExpectCreateQuestion(sDestination, MessageAnswer::Yes);
    seams.messageBoxes.Expect({MessageId::DestinationNotCreated, MessageIcon::Error, MessageButtons::Ok,
                               "Glimforge", "the folder \"" + Folder("missing") + "\" that is to hold it does not exist."});
    NextWithDestination(sDestination);
    EXPECT_EQ(CurrentPage(), Page::Destination);
    EXPECT_FALSE(Exists(workFolder / "missing"));
}

TEST_F(PageChecksDestinationTest, MissingFolderAnsweredYesIsCreatedAndShown) {
    ExpectCreateQuestion(Folder("new"), MessageAnswer::Yes);
    NextWithDestination(Folder("new"));
    EXPECT_EQ(CurrentPage(), Page::Dependencies);
    EXPECT_TRUE(std::filesystem::is_directory(ToNativePath(workFolder / "new")));
    EXPECT_EQ(List()->Path(), Folder("new"));
    // The new folder is both shown in the list, without a separator, and written into the entry
    // with one.
    EXPECT_EQ(Text("txtSetupDest").toStdString(), WithTrailingSeparator(workFolder / "new"));
}

struct RefusedDestination {
    const char* name;
    // Run on the work folder path before Next, to put in place what the row needs.
    void (*prepare)(const std::string& sWorkFolder);
    const char* typed;  // under the work folder; empty: nothing typed
    MessageIcon icon;
};

// The rows share one work folder, each preparing its own entries. The final check shows that the
// dangling link's target "elsewhere" was never created by the refusal.
TEST_F(PageChecksDestinationTest, DestinationThatCannotTakeAPackageIsRefusedAndNothingIsMade) {
    const RefusedDestination rows[] = {
        {"nothing typed", [](const std::string&) {}, "", MessageIcon::Information},
        {"a file", [](const std::string& sWork) { WriteTextFile(JoinPath(sWork, "file.txt"), "x"); }, "file.txt",
         MessageIcon::Warning},
#ifndef _WIN32  // making a link there takes a privilege
        {"a folder holding a dangling link",
         [](const std::string& sWork) {
             std::filesystem::create_directories(ToNativePath(JoinPath(sWork, "linked")));
             std::filesystem::create_symlink(ToNativePath(JoinPath(sWork, "elsewhere")),
                                             ToNativePath(JoinPath(JoinPath(sWork, "linked"), "Night Sky.sc_")));
         },
         "linked", MessageIcon::Warning},
#endif
    };
    for (const RefusedDestination& row : rows) {
        SCOPED_TRACE(row.name);
        row.prepare(workFolder.Path());
        seams.messageBoxes.Expect({MessageId::DestinationRefused, row.icon});
        // An empty typed string sends three blanks, which trim to nothing and are expected to be
        // refused with the Information icon rather than Warning.
        NextWithDestination(*row.typed ? Folder(row.typed) : QString("   "));
        EXPECT_EQ(CurrentPage(), Page::Destination);
    }
    EXPECT_FALSE(Exists(workFolder / "elsewhere"));
}

// The list shows where the author is; the program's current folder is another one.
TEST_F(PageChecksDestinationTest, RelativeDestinationIsTakenFromTheFolderTheListShows) {
    std::filesystem::create_directory(ToNativePath(workFolder / "shown"));
    List()->MoveTo(Folder("shown"));
    ExpectCreateQuestion(Folder("shown/reldest"), MessageAnswer::Yes);
    // "reldest" resolves against the folder shown in the list, "shown", and the check below
    // confirms that nothing was made in the process's current folder.
    NextWithDestination("reldest");
    EXPECT_EQ(CurrentPage(), Page::Dependencies);
    EXPECT_EQ(Text("txtSetupDest").toStdString(), WithTrailingSeparator(JoinPath(workFolder / "shown", "reldest")));
    EXPECT_FALSE(Exists(JoinPath(std::filesystem::current_path().string(), "reldest")));

    Click("cmdBack");  // the list now shows the folder it made, which is empty: "." is accepted
    // "." resolves to the list's folder, which is now reldest itself, so the same destination
    // comes back.
    NextWithDestination(".");
    EXPECT_EQ(CurrentPage(), Page::Dependencies);
    EXPECT_EQ(Text("txtSetupDest").toStdString(), WithTrailingSeparator(JoinPath(workFolder / "shown", "reldest")));
}

TEST_F(PageChecksDestinationTest, OpeningAFolderOverwritesTheDestinationAndTypingMovesNothing) {
    WriteTextFile(workFolder / "package/inner/.keep", "");
    // Moving the list copies its path into the entry, without a trailing separator.
    List()->MoveTo(QString::fromStdString(workFolder.Path()));
    EXPECT_EQ(Text("txtSetupDest"), QString::fromStdString(workFolder.Path()));

    QTreeWidgetItem* package = ListItem("package");
    ASSERT_NE(package, nullptr);
    List()->scrollToItem(package);
    const QPoint place = List()->visualItemRect(package).center();
    QTest::mouseClick(List()->viewport(), Qt::LeftButton, {}, place);  // the first click of a double click
    // A double click opens the folder and writes its path into the entry.
    QTest::mouseDClick(List()->viewport(), Qt::LeftButton, {}, place);
    EXPECT_EQ(Text("txtSetupDest"), Folder("package"));

    List()->setCurrentItem(ListItem("inner"));
    QTest::keyClick(List(), Qt::Key_Return);  // opens the folder; Next stays unpressed
    EXPECT_EQ(Text("txtSetupDest"), Folder("package/inner"));
    EXPECT_EQ(CurrentPage(), Page::Destination);

    // Typing into the entry is one-way: the list stays on the folder it had opened.
    Type("txtSetupDest", Folder("package"));
    EXPECT_EQ(List()->Path(), Folder("package/inner"));
}

TEST_F(PageChecksDestinationTest, EnterOnTheOpenFolderPressesNext) {
    List()->MoveTo(Folder("package"));
    // Unlike Enter on another item, which only opens it, Enter on the folder already open presses
    // Next.
    QTest::keyClick(List(), Qt::Key_Return);
    EXPECT_EQ(CurrentPage(), Page::Dependencies);
}

TEST_F(PageChecksDestinationTest, PickedDriveMovesTheListAndTheDestination) {
#ifdef _WIN32
    GTEST_SKIP() << "the drive list there holds the system's drives, not folders";
#endif
    auto* drives = Find<DriveList>("drvDrive");
    // Outside Windows a drive entry is a folder path; selecting the last index picks the one just
    // added.
    drives->AddDrive(QString::fromStdString(workFolder.Path()));
    drives->setCurrentIndex(drives->count() - 1);
    EXPECT_EQ(List()->Path(), QString::fromStdString(workFolder.Path()));
    EXPECT_EQ(Text("txtSetupDest"), QString::fromStdString(workFolder.Path()));
    // The wait pointer is gone once the list has moved.
    EXPECT_FALSE(IsWaitPointerShown());
}

TEST_F(PageChecksDestinationTest, UnreadableDriveIsReportedAndNothingMoves) {
#ifdef _WIN32
    GTEST_SKIP() << "the drive list there holds the system's drives, not folders";
#endif
    SetText("txtSetupDest", "typed");
    const QString sListBefore = List()->Path();
    auto* drives = Find<DriveList>("drvDrive");
    drives->AddDrive(Folder("unplugged"));
    seams.messageBoxes.Expect({MessageId::DriveUnreadable, MessageIcon::Information, MessageButtons::Ok,
                               "Glimforge - Setup Wizard", Folder("unplugged")});
    // Picking the drive fails to read it, and the box below is expected while the wait pointer is
    // up.
    drives->setCurrentIndex(drives->count() - 1);

    ASSERT_EQ(seams.messageBoxes.Shown().size(), 1u);
    // bWaitPointer records whether the wait pointer was showing when the box appeared, and the
    // next line checks that it was removed afterwards.
    EXPECT_TRUE(seams.messageBoxes.Shown()[0].bWaitPointer);
    EXPECT_FALSE(IsWaitPointerShown());
    EXPECT_EQ(List()->Path(), sListBefore);
    EXPECT_EQ(Text("txtSetupDest"), "typed");
    // The list and entry stay put, but the drive list keeps the entry that was picked.
    EXPECT_EQ(drives->Drive(), Folder("unplugged"));
}

}  // namespace
}  // namespace glimforge::test
