/*
 * Checks that claiming a package destination keeps out a second run while the first holds it, and
 * that the hold ends when the claim object ends or its process dies. It also checks that a cut-off
 * run's leftovers are cleared only once no run holds the folder, and that a destination changed
 * since it was checked is refused. The fixture makes an empty "package" folder inside a temporary
 * folder, and Refusal() turns a thrown Failure into its description. On POSIX, fork supplies a
 * second process that holds the lock, or that dies partway through a copy.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>

#include "core/checks/DestinationClaim.h"
#include "core/platform/Failure.h"
#include "core/platform/FolderOfCopies.h"
#include "core/platform/NativePath.h"
#include "support/TempFolder.h"

#ifndef _WIN32
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>
#endif

namespace glimforge::test {
namespace {

namespace fs = std::filesystem;

class DestinationClaimTest : public ::testing::Test {
protected:
    // Each test starts from an existing, empty destination, so the change cases below can fill it,
    // remove it or add to it.
    DestinationClaimTest() { fs::create_directory(ToNativePath(destination)); }

    // The refusal of a claim, empty when the claim was granted (and let go at once).
    std::string Refusal() {
        try {
            // The returned claim is a temporary that is destroyed at the end of this statement, so
            // a granted claim is let go at once.
            ClaimDestination(WithTrailingSeparator(destination));
        } catch (const Failure& refusal) {
            return refusal.Description();
        }
        return {};
    }

    TempFolder work;
    // Declared after work, so it is built from the already constructed TempFolder; swapping the
    // two members would read work before it exists.
    const std::string destination = work / "package";
};

TEST_F(DestinationClaimTest, ASecondRunIsRefusedUntilTheFirstHasEnded) {
    {
        // first holds the claim for the whole block, so the nested Refusal() is a second claim
        // from the same process, and the exclusion must hold within one process as well.
        const DestinationClaim first = ClaimDestination(WithTrailingSeparator(destination));
        const std::string sRefusal = Refusal();
        // rfind with position 0 returning 0 means the refusal starts with the path (without the
        // trailing separator it was claimed with) and then a blank line.
        EXPECT_EQ(sRefusal.rfind(destination + "\r\n\r\n", 0), 0u) << sRefusal;
        EXPECT_NE(sRefusal.find(
                      "Another run of the setup wizard is writing a package into this directory"),
                  std::string::npos)
            << sRefusal;
    }
    // With first out of scope, the same claim is granted again.
    EXPECT_EQ(Refusal(), "");
    // The hold leaves nothing inside the destination: after a claim is taken and let go, the
    // folder is still empty.
    EXPECT_TRUE(fs::is_empty(ToNativePath(destination))) << "the lock wrote into the package";
}

#ifndef _WIN32

// The system lets the hold go when its process dies, a killed one too.
TEST_F(DestinationClaimTest, AHoldDiesWithItsProcess) {
    // The pipe makes the parent wait until the child has reported its Take, so the parent's claim
    // cannot race ahead of the child's lock.
    int ready[2];
    ASSERT_EQ(pipe(ready), 0);
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        FolderLock lock;
        std::string sReason;
        // The child sends 'y' or 'n' so that a failed Take shows up as a test failure rather than
        // as a missing refusal.
        const char outcome =
            lock.Take(destination, sReason) == FolderLock::Outcome::Taken ? 'y' : 'n';
        (void)!write(ready[1], &outcome, 1);
        // The child sleeps, holding the lock, until the SIGKILL below ends it.
        pause();
        _exit(0);
    }
    char outcome = 0;
    ASSERT_EQ(read(ready[0], &outcome, 1), 1);
    EXPECT_EQ(outcome, 'y');
    EXPECT_NE(Refusal().find("Another run"), std::string::npos);

    kill(child, SIGKILL);
    // waitpid makes sure the child is gone before the claim is tried again; without it the next
    // Refusal() could still meet the dead child's hold.
    waitpid(child, nullptr, 0);
    EXPECT_EQ(Refusal(), "");
    close(ready[0]);
    close(ready[1]);
}

// A run killed amid the content copy, as the copy leaves the package: the next claim
// removes what it left and says so, but not while another run holds the folder, whose
// files in the making these could be.
TEST_F(DestinationClaimTest, ACutRunsLeftoversAreRemovedOnceNoRunHoldsTheFolder) {
    WriteTextFile(work / "index.htm", "<html>");
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        // Copying one file and then calling _exit leaves behind what a killed run would: the
        // support folder and a folder of copies.
        FolderOfCopies copies(JoinPath(destination, "support"), 2);
        copies.Copy(0, work / "index.htm", "index.htm", {});
        _exit(0);  // no destructor runs, as under a kill
    }
    int iStatus = 0;
    waitpid(child, &iStatus, 0);
    ASSERT_TRUE(WIFEXITED(iStatus) && WEXITSTATUS(iStatus) == 0);
    const auto entries = [&] {
        return std::distance(fs::directory_iterator(ToNativePath(destination)),
                             fs::directory_iterator());
    };
    ASSERT_EQ(entries(), 2) << "the support folder and the folder of copies";

    {
        // otherRun stands for a live run; while it holds the folder, the claim is refused and the
        // two entries are left alone.
        FolderLock otherRun;
        std::string sReason;
        ASSERT_EQ(otherRun.Take(destination, sReason), FolderLock::Outcome::Taken);
        EXPECT_NE(Refusal().find("Another run"), std::string::npos);
        EXPECT_EQ(entries(), 2);
    }
    // Once no run holds the folder, the claim succeeds, removes both entries and reports them in
    // sCleared, which starts with the path and a blank line and names "support" before the "~glf"
    // folder.
    const DestinationClaim claim = ClaimDestination(WithTrailingSeparator(destination));
    EXPECT_EQ(claim.sCleared.rfind(destination + "\r\n\r\nThe setup wizard has removed what a "
                                                  "run of it leaves behind in this directory "
                                                  "when it is cut off: \"support\", \"~glf",
                                   0),
              0u)
        << claim.sCleared;
    EXPECT_EQ(entries(), 0);
}

#endif

// Checked again once held: what changed since page 2 is refused, naming the change.
struct ChangeCase {
    const char* name;
    std::function<void(const std::string&)> change;  // to the destination folder
    // A part of the refusal that must name this particular change.
    const char* told;
};

// Lets gtest print a case by its name instead of its bytes.
void PrintTo(const ChangeCase& changeCase, std::ostream* out) {
    *out << changeCase.name;
}

class DestinationChangeTest : public DestinationClaimTest,
                              public ::testing::WithParamInterface<ChangeCase> {};

TEST_P(DestinationChangeTest, IsRefusedClearly) {
    // The change is made after the fixture's empty folder exists and before the claim, so the
    // claim must notice it when it checks the folder again under its hold.
    GetParam().change(destination);
    const std::string sRefusal = Refusal();
    EXPECT_NE(
        sRefusal.find("The destination directory has changed since it was checked, so nothing was "
                      "written into it."),
        std::string::npos)
        << sRefusal;
    EXPECT_NE(sRefusal.find(GetParam().told), std::string::npos) << sRefusal;
}

// Besides a filled folder and a removed one, the POSIX-only cases cover a file inside a folder the
// package takes for its own, and a link under that name.
const ChangeCase kChangeCases[] = {
    {"FilledWithFiles",
     [](const std::string& sFolder) {
         WriteTextFile(JoinPath(sFolder, "Night Sky.sc_"), "another run's");
         WriteTextFile(JoinPath(sFolder, "Setup.lst"), "another run's");
     },
     "It now holds files: "},
    {"Gone", [](const std::string& sFolder) { fs::remove(ToNativePath(sFolder)); },
     "It no longer exists."},
#ifndef _WIN32
    {"GivenAnAuthorsFileInAPackageFolder",
     [](const std::string& sFolder) {
         // A single file in "support" is enough for the claim to name that folder.
         WriteTextFile(JoinPath(JoinPath(sFolder, "support"), "notes.txt"), "the author's");
     },
     "It holds the folder \"support\""},
    {"GivenALink",
     [](const std::string& sFolder) {
         // The link points at the destination's own parent folder.
         fs::create_symlink(ToNativePath(JoinPath(sFolder, "..")),
                            ToNativePath(JoinPath(sFolder, "support")));
     },
     "holds symbolic links"},
#endif
};

// The case name becomes the test's name suffix, so every name must be letters and digits only.
INSTANTIATE_TEST_SUITE_P(Changes, DestinationChangeTest, ::testing::ValuesIn(kChangeCases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace glimforge::test
