/*
 * Tests how a package destination is inspected and judged. InspectDestination classifies a path by
 * what is there: nothing, an empty folder, files, links, a non-folder or an unreadable folder.
 * DestinationRefusal turns each unusable state into a message led by the full path. Each case
 * builds its own "dest" inside a fresh TempFolder, so every case starts from nothing. The page
 * check passes only missing and empty folders, and MakeDestination creates a single level of
 * folder.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>

#ifndef _WIN32
#include <unistd.h>
#endif

#include "core/checks/DestinationCheck.h"
#include "core/checks/PageChecks.h"
#include "core/platform/Failure.h"
#include "core/platform/FileSystem.h"
#include "core/platform/NativePath.h"
#include "support/TempFolder.h"

namespace glimforge::test {
namespace {

namespace fs = std::filesystem;

struct InspectionCase {
    const char* name;
    std::function<void(const TempFolder&)> prepare;  // makes "dest" in the work folder, or not
    DestinationState state;
};

void MakeFolder(const TempFolder& work) {
    fs::create_directory(ToNativePath(work / "dest"));
}

#ifndef _WIN32  // making a link there takes a privilege
// The link is made inside dest, so the folder exists and holds only that link.
void Link(const TempFolder& work, const std::string& sTarget, const std::string& sName) {
    MakeFolder(work);
    fs::create_symlink(ToNativePath(work / sTarget), ToNativePath(JoinPath(work / "dest", sName)));
}
#endif

class DestinationInspectionTest : public ::testing::TestWithParam<InspectionCase> {};

const InspectionCase kCases[] = {
    {"Missing", [](const TempFolder&) {}, DestinationState::Missing},
    {"EmptyFolder", MakeFolder, DestinationState::Empty},
    {"OnlyASubfolderAndAHiddenFile",
     [](const TempFolder& work) {
         // Neither a file one level down nor a dot file at the top makes dest count as holding
         // files.
         WriteTextFile(JoinPath(work / "dest", JoinPath("sub", "page.htm")), "x");
         WriteTextFile(JoinPath(work / "dest", ".hidden"), "x");
     },
     DestinationState::Empty},
    {"APlainFile", [](const TempFolder& work) { WriteTextFile(JoinPath(work / "dest", "index.htm"), "x"); },
     DestinationState::HoldsFiles},
#ifndef _WIN32  // making a link there takes a privilege
    {"ADanglingLinkNamedLikeAPackageFile",
     [](const TempFolder& work) { Link(work, "gone", "Night Sky.sc_"); }, DestinationState::HoldsLinks},
    {"ALinkToAFolderElsewhere",
     [](const TempFolder& work) {
         fs::create_directory(ToNativePath(work / "elsewhere"));
         // A link to an existing folder is still counted as a link, not as a subfolder.
         Link(work, "elsewhere", "support");
     },
     DestinationState::HoldsLinks},
#endif
    {"AFileOfThatName", [](const TempFolder& work) { WriteTextFile(work / "dest", "x"); },
     DestinationState::NotAFolder},
};

TEST_P(DestinationInspectionTest, TellsWhatTheDestinationIs) {
    const TempFolder work;
    GetParam().prepare(work);
    // Blanks around the path are passed in on purpose; the inspected path must come back without
    // them.
    const DestinationInspection inspection = InspectDestination("  " + (work / "dest") + " ");
    EXPECT_EQ(inspection.state, GetParam().state);
    EXPECT_EQ(inspection.path, work / "dest");
    // Only Missing and Empty give no refusal text; every other state is refused.
    EXPECT_EQ(DestinationRefusal(inspection).empty(),
              inspection.state == DestinationState::Missing || inspection.state == DestinationState::Empty);
}

INSTANTIATE_TEST_SUITE_P(Destinations, DestinationInspectionTest, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(DestinationInspectionFormTest, BlanksNothingGivenAndRelativePaths) {
    const TempFolder work;
    // Blanks alone count as not given, and an empty path is refused as well.
    EXPECT_EQ(InspectDestination("   ").state, DestinationState::NotGiven);
    EXPECT_FALSE(DestinationRefusal(InspectDestination("")).empty());

    // The current folder is changed only around the one call and restored before any check, so the
    // relative name resolves in the work folder.
    const fs::path before = fs::current_path();
    fs::current_path(ToNativePath(work.Path()));
    const DestinationInspection relative = InspectDestination("reldest");
    fs::current_path(before);
    EXPECT_EQ(relative.state, DestinationState::Missing);
    EXPECT_EQ(relative.path, work / "reldest");

    fs::create_directory(ToNativePath(work / "dest"));
    // The trailing separator is dropped from path, and PackageDirectoryOf puts it back.
    const DestinationInspection withSeparators = InspectDestination(WithTrailingSeparator(work / "dest"));
    EXPECT_EQ(withSeparators.path, work / "dest");
    EXPECT_EQ(PackageDirectoryOf(withSeparators), WithTrailingSeparator(work / "dest"));
}

struct RefusalCase {
    const char* name;
    DestinationState state;
};

void PrintTo(const RefusalCase& row, std::ostream* out) {
    *out << row.name;
}

class DestinationRefusalTest : public ::testing::TestWithParam<RefusalCase> {};

const RefusalCase kRefusals[] = {
    {"HoldsFiles", DestinationState::HoldsFiles},
    {"HoldsLinks", DestinationState::HoldsLinks},
    {"NotAFolder", DestinationState::NotAFolder},
    {"Unreadable", DestinationState::Unreadable},
    {"CurrentFolderGone", DestinationState::CurrentFolderGone},
};

// Every refusal of a given destination names its full path first, on a paragraph of its own.
TEST_P(DestinationRefusalTest, NamesTheFullPathFirst) {
    // Nothing on disk is touched: state and reason are set by hand, so states that are hard to
    // produce, such as Unreadable, are covered too.
    DestinationInspection inspection;
    inspection.state = GetParam().state;
    inspection.path = "/home/author/My Screen Savers/Night Sky";
    inspection.reason = "Permission denied";
    const std::string sRefusal = DestinationRefusal(inspection);
    // The refusal must start with the path followed by a blank line, i.e. two CRLFs.
    EXPECT_EQ(sRefusal.rfind(inspection.path + "\r\n\r\n", 0), 0u) << sRefusal;
    // The four extra characters are those two CRLFs; the message must say something beyond them.
    EXPECT_GT(sRefusal.size(), inspection.path.size() + 4) << "the path alone tells nothing";
}

INSTANTIATE_TEST_SUITE_P(Refusals, DestinationRefusalTest, ::testing::ValuesIn(kRefusals),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(DestinationInspectionFormTest, MessagesNameTheFullPath) {
    const TempFolder work;
    WriteTextFile(JoinPath(work / "full", "index.htm"), "x");
    // The HoldsFiles message in full: the path, a blank line, then the fixed text.
    EXPECT_EQ(DestinationRefusal(InspectDestination(work / "full")),
              work / "full" +
                  "\r\n\r\nThe destination directory already contains files.  Setup wizard "
                  "requires an empty "
                  "directory to create the distribution program.  Please remove all files from "
                  "this directory or "
                  "select a new directory.");
    EXPECT_EQ(DestinationMissingQuestion("/x/new"),
              "/x/new\r\n\r\nThis directory doesn't exist.  Do you want to create it?");
    EXPECT_EQ(DestinationNotCreatedMessage("/x/new"), "/x/new\r\n\r\nThe destination directory could not be created.");
}

TEST(DestinationInspectionFormTest, FolderThatCannotBeListedIsToldAsExistingButUnreadable) {
#ifdef _WIN32
    GTEST_SKIP() << "a folder is made unreadable here through POSIX permissions";
#else
    if (geteuid() == 0) {
        GTEST_SKIP() << "root reads every folder, so none can be made unreadable for the test";
    }
    const TempFolder work;
    fs::create_directory(ToNativePath(work / "locked"));
    fs::permissions(ToNativePath(work / "locked"), fs::perms::none);
    const DestinationInspection inspection = InspectDestination(work / "locked");
    // Access is given back right after the call and before any check, so the work folder can still
    // be removed.
    fs::permissions(ToNativePath(work / "locked"), fs::perms::owner_all);
    EXPECT_EQ(inspection.state, DestinationState::Unreadable);
    EXPECT_NE(DestinationRefusal(inspection).find("exists but cannot be read"), std::string::npos);
#endif
}

// Page 2 passes a missing folder, which is made one level, and an empty one, and refuses one
// that holds a file.
TEST(DestinationPageCheckTest, PassesAMissingOrEmptyFolderAndRefusesOneWithFiles) {
    const TempFolder work;
    const DestinationInspection missing = InspectDestination(work / "new");
    EXPECT_TRUE(CheckDestinationPage(missing).empty());
    // MakeDestination takes the inspected, trimmed path and makes that one folder.
    MakeDestination(missing.path);
    EXPECT_TRUE(IsExistingDirectory(work / "new"));
    EXPECT_TRUE(CheckDestinationPage(InspectDestination(work / "new")).empty());  // empty

    try {
        // The parent work/missing does not exist, so a one-level creation must fail with a
        // Failure.
        MakeDestination(JoinPath(work / "missing", "new"));
        FAIL() << "a folder whose parent is missing was made";
    } catch (const Failure& refusal) {
        EXPECT_NE(refusal.Description().find("could not be created"), std::string::npos) << refusal.Description();
    }
    WriteTextFile(JoinPath(work / "new", "index.htm"), "x");
    // With a file inside, the same folder yields exactly one refusal, with the DestinationRefused
    // id.
    const std::vector<Refusal> refusals = CheckDestinationPage(InspectDestination(work / "new"));
    ASSERT_EQ(refusals.size(), 1u);
    EXPECT_EQ(refusals[0].id, MessageId::DestinationRefused);
    EXPECT_NE(refusals[0].message.find("already contains files"), std::string::npos);
}

}  // namespace
}  // namespace glimforge::test
