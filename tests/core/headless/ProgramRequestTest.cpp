/*
 * Checks that ReadProgramArguments turns each argument list into the right ProgramMode, answers
 * file, destination, quiet, strict and findings format, or into a Mistake whose message begins
 * with the expected words. A second test checks that ExecutableFolder names the folder that holds
 * the running test program, by finding the program's own file there.
 */
#include <gtest/gtest.h>

#include "core/headless/ProgramRequest.h"
#include "core/platform/ExecutableFolder.h"
#include "core/platform/FileSystem.h"
#include "core/platform/NativePath.h"

namespace glimforge {
namespace {

// One row of the table holds the arguments and what the request read from them should contain. The
// fields after mistake have defaults, so most rows leave them out; rows that expect Text output
// need not give a format.
struct RequestCase {
    std::vector<std::string> arguments;
    ProgramMode mode;
    std::string answersFile;
    std::optional<std::string> destination;
    std::string mistake;  // the start of it
    bool quiet = false;
    bool strict = false;
    FindingsFormat format = FindingsFormat::Text;
};

// The rows cover no arguments (the wizard), a bare answers file, and --build or --check with
// options in either order. They also cover help winning even after other arguments, and each kind
// of mistake: a missing value, a repeat, an unknown option or format, and an option given without
// the mode it belongs to.
TEST(ProgramRequestTest, ReadsEveryWayToStartTheProgram) {
    const RequestCase cases[] = {
        {{}, ProgramMode::Wizard, "", std::nullopt, ""},
        {{"night.json"}, ProgramMode::Wizard, "night.json", std::nullopt, ""},
        {{"--build", "night.json"}, ProgramMode::Build, "night.json", std::nullopt, ""},
        {{"--build", "night.json", "--dest", "out"}, ProgramMode::Build, "night.json", "out", ""},
        {{"--dest", "out", "--build", "night.json"}, ProgramMode::Build, "night.json", "out", ""},
        {{"--build", "night.json", "--quiet"},
         ProgramMode::Build,
         "night.json",
         std::nullopt,
         "",
         true},
        {{"--quiet", "night.json"},
         ProgramMode::Mistake,
         "",
         std::nullopt,
         "--quiet goes with --build"},
        {{"--help"}, ProgramMode::Help, "", std::nullopt, ""},
        {{"--build", "night.json", "-h"}, ProgramMode::Help, "night.json", std::nullopt, ""},
        {{"--build"}, ProgramMode::Mistake, "", std::nullopt, "--build needs the answers file"},
        {{"--build", "a.json", "--dest"},
         ProgramMode::Mistake,
         "",
         std::nullopt,
         "--dest needs a folder"},
        {{"--dest", "out", "a.json"},
         ProgramMode::Mistake,
         "",
         std::nullopt,
         "--dest goes with --build"},
        {{"a.json", "b.json"}, ProgramMode::Mistake, "", std::nullopt, "Only one answers file"},
        {{"a.json", "--build", "b.json"},
         ProgramMode::Mistake,
         "",
         std::nullopt,
         "Only one answers file"},
        {{"--build", "a.json", "--dest", "x", "--dest", "y"},
         ProgramMode::Mistake,
         "",
         std::nullopt,
         "--dest is given twice"},
        {{"--bulid", "a.json"},
         ProgramMode::Mistake,
         "",
         std::nullopt,
         "\"--bulid\" is not an option"},
        {{"--check", "night.json"}, ProgramMode::Check, "night.json", std::nullopt, ""},
        {{"--strict", "--check", "night.json", "--format", "json"},
         ProgramMode::Check,
         "night.json",
         std::nullopt,
         "",
         false,
         true,
         FindingsFormat::Json},
        {{"--build", "night.json", "--strict", "--dest", "out", "--quiet"},
         ProgramMode::Build,
         "night.json",
         "out",
         "",
         true,
         true},
        {{"--check"}, ProgramMode::Mistake, "", std::nullopt, "--check needs the answers file"},
        {{"--check", "a.json", "--format"},
         ProgramMode::Mistake,
         "",
         std::nullopt,
         "--format needs text or json"},
        {{"--check", "a.json", "--format", "xml"},
         ProgramMode::Mistake,
         "",
         std::nullopt,
         "\"xml\" is not a format of --format"},
        {{"--check", "a.json", "--format", "json", "--format", "text"},
         ProgramMode::Mistake,
         "",
         std::nullopt,
         "--format is given twice"},
        {{"--build", "a.json", "--check", "a.json"},
         ProgramMode::Mistake,
         "",
         std::nullopt,
         "Give --build or --check, not both"},
        {{"--check", "a.json", "--dest", "out"},
         ProgramMode::Mistake,
         "",
         std::nullopt,
         "--dest goes with --build: --check builds nothing"},
        {{"--check", "a.json", "--quiet"},
         ProgramMode::Mistake,
         "",
         std::nullopt,
         "--quiet goes with --build: --check prints nothing but the findings"},
        {{"--build", "a.json", "--quiet", "--format", "text"},
         ProgramMode::Mistake,
         "",
         std::nullopt,
         "--quiet leaves out the findings, which --format shapes"},
        {{"a.json", "--strict"},
         ProgramMode::Mistake,
         "",
         std::nullopt,
         "--strict goes with --build or --check"},
        {{"--format", "json"},
         ProgramMode::Mistake,
         "",
         std::nullopt,
         "--format goes with --build or --check"},
    };
    // The rows run in one test rather than as parameters, so each expectation carries its argument
    // list to show which row failed.
    for (const RequestCase& row : cases) {
        const std::string sCase = ::testing::PrintToString(row.arguments);
        const ProgramRequest request = ReadProgramArguments(row.arguments);
        EXPECT_EQ(request.mode, row.mode) << sCase;
        // rfind from position 0 only matches the expected text at the start, so this is a prefix
        // check. For example, "--dest goes with --build" is a prefix of the longer message given
        // when --dest comes with --check.
        EXPECT_EQ(request.mistake.rfind(row.mistake, 0), 0u) << sCase << ": " << request.mistake;
        // The remaining fields are compared only for modes that use them, so Help and Mistake
        // requests are held to no value there, such as the answers file read before -h.
        if (row.mode == ProgramMode::Wizard || row.mode == ProgramMode::Build ||
            row.mode == ProgramMode::Check) {
            EXPECT_EQ(request.answersFile, row.answersFile) << sCase;
            EXPECT_EQ(request.destination, row.destination) << sCase;
            EXPECT_EQ(request.quiet, row.quiet) << sCase;
            EXPECT_EQ(request.strict, row.strict) << sCase;
            EXPECT_EQ(request.format, row.format) << sCase;
        }
    }
}

// The test binary's own name, with .exe on Windows, must be found in the folder ExecutableFolder
// answers, which ties this test to the executable being called core_tests.
TEST(ExecutableFolderTest, IsTheFolderOfTheRunningProgram) {
    const std::string sFolder = ExecutableFolder();
#ifdef _WIN32
    EXPECT_TRUE(IsExistingFile(JoinPath(sFolder, "core_tests.exe"))) << sFolder;
#else
    EXPECT_TRUE(IsExistingFile(JoinPath(sFolder, "core_tests"))) << sFolder;
#endif
}

}  // namespace
}  // namespace glimforge
