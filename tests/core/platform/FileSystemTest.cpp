/*
 * Checks the folder helpers ListFolder, MakeDirectory, CopyFileReplacing and ReplaceWholeFile
 * against real files in a TempFolder each test makes for itself. The tests cover what a listing
 * keeps, what each failure says, and that a replacement leaves either the new file or the folder
 * as it was.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

#include "core/platform/Failure.h"
#include "core/platform/FileReplacement.h"
#include "core/platform/FileSystem.h"
#include "core/platform/NativePath.h"
#include "core/platform/Text.h"
#include "support/TempFolder.h"

namespace glimforge::test {
namespace {

namespace fs = std::filesystem;

#ifndef _WIN32  // links take a privilege there, and a leading dot hides no file

// A listing puts regular, non-hidden files in plainFiles and symbolic links in links. The folder
// "sub" and the file ".hidden" appear in neither.
TEST(FileSystemTest, PlainFilesLeaveOutFoldersAndHiddenFilesAndLinksAreApart) {
    TempFolder folder;
    WriteTextFile(folder / "page.htm", "x");
    WriteTextFile(folder / ".hidden", "x");
    fs::create_directory(ToNativePath(folder / "sub"));
    fs::create_symlink(ToNativePath(folder / "page.htm"), ToNativePath(folder / "link.htm"));
    const FolderListing listing = ListFolder(folder.Path());
    EXPECT_EQ(listing.plainFiles, std::vector<std::string>{"page.htm"});
    EXPECT_EQ(listing.links, std::vector<std::string>{"link.htm"});
}

#endif

// A missing folder throws a Failure whose description holds the path and whose Number is not zero.
TEST(FileSystemTest, ListingAMissingFolderFailsNamingIt) {
    TempFolder folder;
    try {
        ListFolder(folder / "missing");
        FAIL() << "no failure";
    } catch (const Failure& failure) {
        EXPECT_NE(failure.Description().find("missing"), std::string::npos)
            << failure.Description();
        EXPECT_NE(failure.Number(), 0);
    }
}

// MakeDirectory does not pass quietly over a folder that is already there: the second call throws.
TEST(FileSystemTest, MakeDirectoryMakesOneLevelOnly) {
    TempFolder folder;
    MakeDirectory(folder / "one");
    EXPECT_TRUE(IsExistingDirectory(folder / "one"));
    EXPECT_THROW(MakeDirectory(folder / "one"), Failure);  // exists
}

// The system's "No such file or directory" would leave the author to guess which folder.
TEST(FileSystemTest, MakeDirectoryNamesTheMissingParent) {
    TempFolder folder;
    // The path is tried with and without a trailing separator, and both must name "two" as the
    // missing parent, so the trailing separator is not taken as one more level.
    for (const std::string& sPath : {JoinPath(folder / "two", "three"),
                                     WithTrailingSeparator(JoinPath(folder / "two", "three"))}) {
        try {
            MakeDirectory(sPath);
            FAIL() << "made " << sPath;
        } catch (const Failure& failure) {
            EXPECT_EQ(failure.Description(), "Cannot make the folder " + Quoted(sPath) +
                                                 ": the folder " + Quoted(folder / "two") +
                                                 " that is to hold it does not exist.");
        }
    }
    // Neither failed call made the missing parent along the way.
    EXPECT_FALSE(IsExistingDirectory(folder / "two"));
}

// Replacing "old and longer" with "new" must leave exactly "new", with no tail of the old content.
// A missing source and a target in a missing folder each throw.
TEST(FileSystemTest, CopyReplacesTheTargetAndKeepsTheSource) {
    TempFolder folder;
    WriteTextFile(folder / "source", "new");
    WriteTextFile(folder / "target", "old and longer");
    CopyFileReplacing(folder / "source", folder / "target");
    EXPECT_EQ(ReadTextFile(folder / "target"), "new");
    EXPECT_EQ(ReadTextFile(folder / "source"), "new");
    EXPECT_THROW(CopyFileReplacing(folder / "absent", folder / "target"), Failure);
    EXPECT_THROW(CopyFileReplacing(folder / "source", JoinPath(folder / "no folder", "target")),
                 Failure);
}

// ReplaceWholeFile answers an empty string on success and a description of the problem otherwise,
// rather than throwing.
TEST(FileSystemTest, ReplacingAWholeFileLeavesOnlyTheFileOrNothingChanged) {
    TempFolder folder;
    WriteTextFile(folder / "answers.json", "old");
    EXPECT_EQ(ReplaceWholeFile(folder / "answers.json", "new"), "");
    EXPECT_EQ(ReadTextFile(folder / "answers.json"), "new");
    // Only answers.json is listed, so no temporary file is left beside it.
    EXPECT_EQ(ListFolder(folder.Path()).plainFiles, std::vector<std::string>{"answers.json"});

    fs::create_directory(ToNativePath(folder / "a folder"));
    EXPECT_NE(ReplaceWholeFile(folder / "a folder", "new"), "");  // cannot take the folder's place
    EXPECT_TRUE(IsExistingDirectory(folder / "a folder"));
    // After the refused replacement, the folder remains and no temporary file was left in the
    // parent.
    EXPECT_EQ(ListFolder(folder.Path()).plainFiles, std::vector<std::string>{"answers.json"});
}

}  // namespace
}  // namespace glimforge::test
