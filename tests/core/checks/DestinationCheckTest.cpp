#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <utility>

#ifndef _WIN32
#include <sys/wait.h>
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
    const DestinationInspection inspection = InspectDestination("  " + (work / "dest") + " ");
    EXPECT_EQ(inspection.state, GetParam().state);
    EXPECT_EQ(inspection.path, work / "dest");
    EXPECT_EQ(DestinationRefusal(inspection).empty(),
              inspection.state == DestinationState::Missing || inspection.state == DestinationState::Empty);
}

INSTANTIATE_TEST_SUITE_P(Destinations, DestinationInspectionTest, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(DestinationInspectionFormTest, BlanksNothingGivenAndRelativePaths) {
    const TempFolder work;
    EXPECT_EQ(InspectDestination("   ").state, DestinationState::NotGiven);
    EXPECT_FALSE(DestinationRefusal(InspectDestination("")).empty());

    const fs::path before = fs::current_path();
    fs::current_path(ToNativePath(work.Path()));
    const DestinationInspection relative = InspectDestination("reldest");
    const DestinationInspection fromBase = InspectDestination(" reldest ", work / "list");
    fs::current_path(before);
    EXPECT_EQ(relative.state, DestinationState::Missing);
    EXPECT_EQ(relative.path, work / "reldest");
    EXPECT_EQ(fromBase.path, JoinPath(work / "list", "reldest"));
    EXPECT_EQ(InspectDestination(work / "dest", work / "list").path, work / "dest");

    fs::create_directory(ToNativePath(work / "dest"));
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
    {"NotWritable", DestinationState::NotWritable},
    {"CurrentFolderGone", DestinationState::CurrentFolderGone},
};

// Every refusal of a given destination names its full path first, on a paragraph of its own.
TEST_P(DestinationRefusalTest, NamesTheFullPathFirst) {
    DestinationInspection inspection;
    inspection.state = GetParam().state;
    inspection.path = "/home/author/My Screen Savers/Night Sky";
    inspection.reason = "Permission denied";
    const std::string sRefusal = DestinationRefusal(inspection);
    EXPECT_EQ(sRefusal.rfind(inspection.path + "\r\n\r\n", 0), 0u) << sRefusal;
    EXPECT_GT(sRefusal.size(), inspection.path.size() + 4) << "the path alone tells nothing";
}

INSTANTIATE_TEST_SUITE_P(Refusals, DestinationRefusalTest, ::testing::ValuesIn(kRefusals),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(DestinationInspectionFormTest, MessagesNameTheFullPath) {
    const TempFolder work;
    WriteTextFile(JoinPath(work / "full", "index.htm"), "x");
    EXPECT_EQ(DestinationRefusal(InspectDestination(work / "full")),
              work / "full" +
                  "\r\n\r\nThe destination directory already contains files.  Setup wizard "
                  "requires an empty "
                  "directory to create the distribution program.  Please remove all files from "
                  "this directory or "
                  "select a new directory.\r\n\r\nIt holds the file \"index.htm\".");
    EXPECT_EQ(DestinationMissingQuestion("/x/new"),
              "/x/new\r\n\r\nThis directory doesn't exist.  Do you want to create it?");
    EXPECT_EQ(DestinationNotCreatedMessage("/x/new"), "/x/new\r\n\r\nThe destination directory could not be created.");
}

#ifndef _WIN32
// The state and refusal that a user who may read the folder but not write into it finds.
// Root writes into every folder, so as root the inspection runs in a child process that
// has become the user nobody.
std::pair<DestinationState, std::string> InspectAsUserWhoCannotWrite(const std::string& sFolder) {
    if (geteuid() != 0) {
        const DestinationInspection inspection = InspectDestination(sFolder);
        return {inspection.state, DestinationRefusal(inspection)};
    }
    int ends[2];
    if (pipe(ends) != 0) {
        ADD_FAILURE() << "no pipe";
        return {};
    }
    const pid_t child = fork();
    if (child == 0) {
        close(ends[0]);
        if (setgid(65534) != 0 || setuid(65534) != 0) {
            _exit(255);
        }
        const DestinationInspection inspection = InspectDestination(sFolder);
        const std::string sRefusal = DestinationRefusal(inspection);
        const bool bWritten = write(ends[1], sRefusal.data(), sRefusal.size()) ==
                              static_cast<ssize_t>(sRefusal.size());
        _exit(bWritten ? static_cast<int>(inspection.state) : 255);
    }
    close(ends[1]);
    std::string sRefusal;
    char buffer[512];
    for (ssize_t iRead; (iRead = read(ends[0], buffer, sizeof buffer)) > 0;) {
        sRefusal.append(buffer, static_cast<std::size_t>(iRead));
    }
    close(ends[0]);
    int iStatus = 0;
    waitpid(child, &iStatus, 0);
    EXPECT_TRUE(WIFEXITED(iStatus) && WEXITSTATUS(iStatus) != 255) << "the child failed";
    return {static_cast<DestinationState>(WEXITSTATUS(iStatus)), sRefusal};
}
#endif

// An empty folder that the author may not write into passed page 2, and every step failed
// at Finish: it is refused by name, and the trial leaves nothing in it.
TEST(DestinationInspectionFormTest, FolderThatCannotBeWrittenIsRefusedWithTheReason) {
#ifdef _WIN32
    GTEST_SKIP() << "a folder is made read-only here through POSIX permissions";
#else
    const TempFolder work;
    const std::string sLocked = work / "locked";
    fs::create_directory(ToNativePath(sLocked));
    const auto readAndList = fs::perms::owner_read | fs::perms::owner_exec |
                             fs::perms::group_read | fs::perms::group_exec |
                             fs::perms::others_read | fs::perms::others_exec;
    fs::permissions(ToNativePath(work.Path()), readAndList | fs::perms::owner_write);
    fs::permissions(ToNativePath(sLocked), readAndList);
    const auto [state, sRefusal] = InspectAsUserWhoCannotWrite(sLocked);
    fs::permissions(ToNativePath(sLocked), fs::perms::owner_all);

    EXPECT_EQ(state, DestinationState::NotWritable);
    EXPECT_EQ(sRefusal, sLocked +
                            "\r\n\r\nThe setup wizard cannot write into this directory: Permission "
                            "denied.  Please select a directory in which you may create files, or "
                            "get the right to write into this one.");
    EXPECT_TRUE(fs::is_empty(ToNativePath(sLocked)));

    // A folder that can be written is left as empty as it was.
    EXPECT_EQ(InspectDestination(sLocked).state, DestinationState::Empty);
    EXPECT_TRUE(fs::is_empty(ToNativePath(sLocked)));
#endif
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
    MakeDestination(missing.path);
    EXPECT_TRUE(IsExistingDirectory(work / "new"));
    EXPECT_TRUE(CheckDestinationPage(InspectDestination(work / "new")).empty());  // empty

    try {
        MakeDestination(JoinPath(work / "missing", "new"));
        FAIL() << "a folder whose parent is missing was made";
    } catch (const Failure& refusal) {
        EXPECT_NE(refusal.Description().find("could not be created"), std::string::npos) << refusal.Description();
    }
    WriteTextFile(JoinPath(work / "new", "index.htm"), "x");
    const std::vector<Refusal> refusals = CheckDestinationPage(InspectDestination(work / "new"));
    ASSERT_EQ(refusals.size(), 1u);
    EXPECT_EQ(refusals[0].id, MessageId::DestinationRefused);
    EXPECT_NE(refusals[0].message.find("already contains files"), std::string::npos);
}

}  // namespace
}  // namespace glimforge::test
