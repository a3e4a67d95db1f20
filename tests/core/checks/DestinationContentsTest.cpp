/*
 * Tests InspectDestination, which sorts a destination's entries into plain files, links, package
 * folders (folders whose names the package takes) and a cut-off run's leftovers, and sets a
 * DestinationState. It also tests DestinationRefusal, which turns an inspection into the message
 * shown to the author. Each ContentsCase lays out a folder under "dest" and gives each expected
 * list in the order the inspection must produce it. The cases also pin down what does not count:
 * other subfolders, hidden files, links inside the author's own subfolders, and names only
 * resembling the run's temporary names.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "core/checks/DestinationCheck.h"
#include "core/checks/DestinationContents.h"
#include "core/platform/NativePath.h"
#include "support/TempFolder.h"

namespace glimforge::test {
namespace {

namespace fs = std::filesystem;

using Names = std::vector<std::string>;

// What the check finds in a destination, as the fixture lays it out under "dest".
struct ContentsCase {
    const char* name;
    // Lays out entries inside the already created destination.
    std::function<void(const std::string&)> prepare;  // given the destination
    Names plainFiles;
    Names links;
    Names packageFolders;
    Names leftovers;
    // Empty both when nothing is found and when only leftovers are found, since the run removes
    // its leftovers itself.
    DestinationState state;
};

void PrintTo(const ContentsCase& row, std::ostream* out) {
    *out << row.name;
}

void MakeFolder(const std::string& sPath) {
    // create_directories makes every missing parent and does nothing for a folder that already
    // exists, so cases may call it on the destination itself.
    fs::create_directories(ToNativePath(sPath));
}

std::string In(const std::string& sFolder, const std::string& sName) {
    return JoinPath(sFolder, sName);
}

// Leftovers are compared by name only, in the inspection's own order.
Names LeftoverNamesOf(const DestinationContents& contents) {
    Names names;
    for (const Leftover& leftover : contents.leftovers) {
        names.push_back(leftover.name);
    }
    return names;
}

// The cases below show that uppercase hex letters, or one character fewer, make such a name the
// author's own plain file.
const std::string kCopies = "~glf0123abcd.tmp";  // a name the run's temporary names take

const ContentsCase kContentsCases[] = {
    {"TheAuthorsSubfoldersAndHiddenFilesDoNotCount",
     [](const std::string& sDest) {
         // A subfolder of another name and a dot file both leave the state Empty.
         WriteTextFile(In(In(sDest, "pictures"), "sky.png"), "x");
         WriteTextFile(In(sDest, ".hidden"), "x");
     },
     {}, {}, {}, {}, DestinationState::Empty},
    // A kill during the content copy leaves the package's support folder empty and the
    // copies in a folder of a temporary name; one amid a single file's write leaves it
    // under a temporary name.
    {"ACutRunsLeftoversAreRecognised",
     [](const std::string& sDest) {
         // An empty support folder, a package folder holding only a temporary file, a
         // temporary-named folder of copies and a loose temporary file are all leftovers; the
         // expected order below is the one the inspection must give.
         MakeFolder(In(sDest, "support"));
         WriteTextFile(In(In(sDest, kCopies), "index.htm"), "half a cop");
         WriteTextFile(In(In(sDest, "dependencies"), "~glf00000001.tmp"), "half");
         WriteTextFile(In(sDest, "~glf00000002.tmp"), "half");
     },
     {}, {}, {}, {"~glf00000002.tmp", "support", "dependencies", kCopies},
     DestinationState::Empty},
    {"APackageFolderHoldingMoreIsInTheWay",
     [](const std::string& sDest) {
         // A package folder holding anything besides temporary files is reported whole, and its
         // temporary file is not listed as a leftover.
         WriteTextFile(In(In(sDest, "support"), "~glf00000001.tmp"), "half");
         WriteTextFile(In(In(sDest, "support"), "Night Sky.ini"), "the author's");
     },
     {}, {}, {"support"}, {}, DestinationState::HoldsFiles},
    {"APackageFolderWithASubfolderIsInTheWay",
     [](const std::string& sDest) { MakeFolder(In(In(sDest, "dependencies"), "old")); },
     {}, {}, {"dependencies"}, {}, DestinationState::HoldsFiles},
    {"ATemporaryNameHoldingAFolderIsTheAuthors",
     [](const std::string& sDest) { MakeFolder(In(In(sDest, kCopies), "sub")); },
     {}, {}, {}, {}, DestinationState::Empty},
    {"NamesOnlyLikeTheRunsAreTheAuthors",
     [](const std::string& sDest) {
         // Both names are plain files, so the state is HoldsFiles.
         WriteTextFile(In(sDest, "~glf0123ABCD.tmp"), "x");
         WriteTextFile(In(sDest, "~glf0123abc.tmp"), "x");
     },
     {"~glf0123ABCD.tmp", "~glf0123abc.tmp"}, {}, {}, {}, DestinationState::HoldsFiles},
#ifndef _WIN32  // making a link there takes a privilege
    // The write into the support folder would refuse it; the check must find it first.
    {"ALinkInsideAPackageFolder",
     [](const std::string& sDest) {
         MakeFolder(In(sDest, "support"));
         // The link is listed by its path relative to the destination, and its folder is also
         // listed as a package folder; HoldsLinks wins over HoldsFiles.
         fs::create_symlink("../../outside/x.ini", ToNativePath(In(In(sDest, "support"), "Night Sky.ini")));
     },
     {}, {In("support", "Night Sky.ini")}, {"support"}, {}, DestinationState::HoldsLinks},
    {"ALinkDeeperInAPackageFolder",
     [](const std::string& sDest) {
         MakeFolder(In(In(sDest, "support"), "old"));
         // Links are searched for at any depth inside a package folder.
         fs::create_symlink("/etc", ToNativePath(In(In(In(sDest, "support"), "old"), "etc")));
     },
     {}, {In(In("support", "old"), "etc")}, {"support"}, {}, DestinationState::HoldsLinks},
    {"ALinkInTheAuthorsOwnSubfolderIsNotTheRunsConcern",
     [](const std::string& sDest) {
         MakeFolder(In(sDest, "pictures"));
         fs::create_symlink("/etc", ToNativePath(In(In(sDest, "pictures"), "etc")));
     },
     {}, {}, {}, {}, DestinationState::Empty},
    {"ALinkNamedLikeAPackageFolder",
     [](const std::string& sDest) {
         MakeFolder(sDest);
         // A link named like a package folder is reported only as a link, not as a package folder.
         fs::create_symlink("/tmp", ToNativePath(In(sDest, "support")));
     },
     {}, {"support"}, {}, {}, DestinationState::HoldsLinks},
#endif
};

class DestinationContentsTest : public ::testing::TestWithParam<ContentsCase> {};

TEST_P(DestinationContentsTest, SeesWhatARunWouldMeet) {
    // Each case gets its own temporary folder, so cases cannot see each other's entries.
    const TempFolder work;
    const std::string sDest = work / "dest";
    MakeFolder(sDest);
    GetParam().prepare(sDest);
    const DestinationInspection inspection = InspectDestination(sDest);
    const DestinationContents& contents = inspection.contents;
    EXPECT_EQ(contents.plainFiles, GetParam().plainFiles);
    EXPECT_EQ(contents.links, GetParam().links);
    EXPECT_EQ(contents.packageFolders, GetParam().packageFolders);
    EXPECT_EQ(LeftoverNamesOf(contents), GetParam().leftovers);
    EXPECT_EQ(inspection.state, GetParam().state);
}

INSTANTIATE_TEST_SUITE_P(Destinations, DestinationContentsTest, ::testing::ValuesIn(kContentsCases),
                         [](const auto& info) { return std::string(info.param.name); });

// The refusal names every kind of thing it found, and what the run itself will remove.
TEST(DestinationContentsRefusalTest, NamesWhatItFound) {
    const TempFolder work;
    const std::string sDest = work / "dest";
    WriteTextFile(In(sDest, "Setup.lst"), "x");
    WriteTextFile(In(sDest, "Night Sky.sc_"), "x");
    WriteTextFile(In(In(sDest, "support"), "index.htm"), "x");
    WriteTextFile(In(In(sDest, kCopies), "index.htm"), "x");
    // The files are named in name order ("Night Sky.sc_" before "Setup.lst", though written the
    // other way round), then the package folder, and the leftovers last, with the note that the
    // run removes them.
    EXPECT_EQ(DestinationRefusal(InspectDestination(sDest)),
              sDest +
                  "\r\n\r\nThe destination directory already contains files.  Setup wizard "
                  "requires an empty directory to create the distribution program.  Please "
                  "remove all files from this directory or select a new directory.\r\n\r\n"
                  "It holds the files \"Night Sky.sc_\", \"Setup.lst\"; the folder \"support\", "
                  "whose name the package takes for a folder of its own.\r\n\r\n"
                  "It also holds what a run of the setup wizard leaves behind when it is cut off: "
                  "\"" + kCopies + "\".  The setup wizard removes these itself when it writes "
                  "the package.");

    // Once only a package folder and leftovers remain, the refusal opens with the sentence about a
    // name the package takes.
    fs::remove(ToNativePath(In(sDest, "Setup.lst")));
    fs::remove(ToNativePath(In(sDest, "Night Sky.sc_")));
    EXPECT_EQ(DestinationRefusal(InspectDestination(sDest)).rfind(
                  sDest + "\r\n\r\nThe destination directory already holds an entry of a name "
                          "that the package takes for a folder of its own.",
                  0),
              0u);
}

TEST(DestinationContentsRefusalTest, LongListsAreCounted) {
    const TempFolder work;
    const std::string sDest = work / "dest";
    // Seven files give five names and then "and 2 more".
    for (const char* sName : {"a", "b", "c", "d", "e", "f", "g"}) {
        WriteTextFile(In(sDest, sName), "x");
    }
    EXPECT_NE(DestinationRefusal(InspectDestination(sDest))
                  .find("It holds the files \"a\", \"b\", \"c\", \"d\", \"e\" and 2 more."),
              std::string::npos);
}

}  // namespace
}  // namespace glimforge::test
