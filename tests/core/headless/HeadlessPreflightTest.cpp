/*
 * Runs --check and --build through RunWithoutWindow, either over a two-file site generated per
 * test or over the faulty example, and checks exit codes, whether the package folder appears, and
 * what is printed on which stream. AnswersFile writes index.htm and moon.png into the work folder,
 * plus an answers file listing both, with the page's picture reference chosen by Site. Run adds
 * --dest only for --build, since the answers give no destination. The case table pairs a mode, a
 * site and options with an exit code and a text fragment; the fragment is looked for on out, or on
 * err when it starts with err:.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <set>
#include <sstream>

#include "core/answers/AnswersFileWriter.h"
#include "core/headless/HeadlessBuild.h"
#include "core/platform/NativePath.h"
#include "support/AppFolderFixture.h"

namespace glimforge::test {
namespace {

// What the listed page refers to; the faulty example brings a fault of every kind.
enum class Site {
    Clean,      // a listed picture
    NoteOnly,   // the listed picture in other letter case
    Warning,    // a picture that is not listed
    FaultySky,  // examples/faulty-sky
};

// FaultySky falls to the default branch here, but AnswersFile returns the example's own file for
// it and never calls this.
const char* PageOf(Site site) {
    switch (site) {
        case Site::Clean:
            return "<img src=\"moon.png\">";
        case Site::NoteOnly:
            return "<img src=\"Moon.PNG\">";
        default:
            return "<img src=\"galaxy.jpg\">";
    }
}

// --build and --check over a site, as the command line asks: the findings go with the
// steps or stand alone, and with --strict a warning refuses before anything is written.
class HeadlessPreflightTest : public ::testing::Test {
protected:
    // The answers file of the site, with the screen saver's name as given.
    std::string AnswersFile(Site site, const std::string& sName = "Night Sky") {
        // The example is read from GLIMFORGE_EXAMPLES as it is, and sName is ignored for it.
        if (site == Site::FaultySky) {
            return JoinPath(GLIMFORGE_EXAMPLES, "faulty-sky.answers.json");
        }
        PackageAnswers answers;
        answers.name = sName;
        // moon.png holds three bytes. Of the Site pages, the clean one is 20 bytes.
        const std::pair<std::string, std::string> files[] = {{"index.htm", PageOf(site)},
                                                             {"moon.png", "png"}};
        for (const auto& [sFile, sContent] : files) {
            WriteTextFile(JoinPath(work / "content", sFile), sContent);
            answers.contentFiles.push_back({JoinPath(work / "content", sFile), false});
        }
        answers.screens.startup = "index.htm";
        const std::string sAnswersFile = work / "answers.json";
        WriteTextFile(sAnswersFile, AnswersFileText(answers));
        return sAnswersFile;
    }

    // The answers give no destination: --build gets the package folder, --check nothing.
    int Run(const std::string& sMode, const std::string& sAnswersFile,
            std::vector<std::string> options) {
        std::vector<std::string> arguments = {sMode, sAnswersFile};
        // Only --build gets a destination.
        if (sMode == "--build") {
            arguments.insert(arguments.end(), {"--dest", packageDirectory});
        }
        arguments.insert(arguments.end(), options.begin(), options.end());
        // The decimal separator is a dot here, and no terminal flag is passed.
        return RunWithoutWindow(ReadProgramArguments(arguments), {appFolder.Path(), "."}, out, err);
    }

    AppFolderFixture appFolder;
    TempFolder work;
    const std::string packageDirectory = work / "package";  // not there yet
    std::ostringstream out;
    std::ostringstream err;
};

struct PreflightCase {
    const char* name;
    const char* mode;
    Site site;
    std::vector<std::string> options;
    int exitCode;
    bool built;
    std::string output;  // a part of the output, or of the error output where it says "err:"
    // Overridden only where the name itself must be refused, as "Sky", under six characters, is.
    const char* screenSaverName = "Night Sky";
};

void PrintTo(const PreflightCase& row, std::ostream* out) {
    *out << row.name;
}

class HeadlessPreflightCaseTest : public HeadlessPreflightTest,
                                  public ::testing::WithParamInterface<PreflightCase> {};

TEST_P(HeadlessPreflightCaseTest, ExitsAndWritesAsTheFindingsAndOptionsSay) {
    const PreflightCase& row = GetParam();

    EXPECT_EQ(Run(row.mode, AnswersFile(row.site, row.screenSaverName), row.options), row.exitCode)
        << out.str() << err.str();

    // The fixture never makes the package folder, so its presence tells whether anything was
    // built.
    EXPECT_EQ(Exists(packageDirectory), row.built);
    // The prefix err: is four characters, stripped before searching err.
    const bool bOnErrors = row.output.rfind("err:", 0) == 0;
    const std::string sShown = bOnErrors ? err.str() : out.str();
    EXPECT_NE(sShown.find(bOnErrors ? row.output.substr(4) : row.output), std::string::npos)
        << sShown;
}

// Worked totals for the clean site: a 20-byte page plus the 3-byte moon.png give the "2 content
// files of 23 bytes" in the first row.
const PreflightCase kPreflightCases[] = {
    {"CheckOfACleanSite",
     "--check",
     Site::Clean,
     {},
     kExitNoWarnings,
     false,
     "The package will hold 13 files of about 251 bytes (2 content files of 23 bytes); the "
     "pages use 0 web addresses.\n"},
    {"CheckWithANoteOnly",
     "--check",
     Site::NoteOnly,
     {},
     kExitNoWarnings,
     false,
     "note: page 4, index.htm line 1, \"Moon.PNG\": "},
    {"CheckWithAWarning",
     "--check",
     Site::Warning,
     {},
     kExitWarnings,
     false,
     "warning: page 4, index.htm line 1, \"galaxy.jpg\": "},
    {"StrictCheckWithAWarning",
     "--check",
     Site::Warning,
     {"--strict"},
     kExitRefused,
     false,
     "err:--strict refuses the answers: the pre-flight check found 1 warning."},
    {"StrictCheckWithANoteOnly",
     "--check",
     Site::NoteOnly,
     {"--strict"},
     kExitNoWarnings,
     false,
     "note: page 4"},
    {"CheckOfTheFaultyExample",
     "--check",
     Site::FaultySky,
     {},
     kExitWarnings,
     false,
     "note: page 5, About, \"moon.png\": "},
    {"StrictJsonCheckOfTheFaultyExample",
     "--check",
     Site::FaultySky,
     {"--format", "json", "--strict"},
     kExitRefused,
     false,
     "{\"severity\":\"info\",\"kind\":\"totals\""},
    {"CheckRefusesAnswersAsBuildDoes",
     "--check",
     Site::Clean,
     {},
     kExitRefused,
     false,
     "err:gives \"name\" an answer the wizard refuses",
     "Sky"},
    {"BuildGoesOnAfterAWarning",
     "--build",
     Site::Warning,
     {},
     kExitBuilt,
     true,
     "The package is complete.\n"},
    {"StrictBuildWithAWarning",
     "--build",
     Site::Warning,
     {"--strict"},
     kExitRefused,
     false,
     "err:found 1 warning. Correct what it names, or leave out --strict.\nNothing was built.\n"},
    {"QuietStrictBuildNamesTheWarningsItRefusesOn",
     "--build",
     Site::Warning,
     {"--quiet", "--strict"},
     kExitRefused,
     false,
     "err:warning: page 4, index.htm line 1, \"galaxy.jpg\": "},
    {"StrictBuildWithANoteOnly",
     "--build",
     Site::NoteOnly,
     {"--strict"},
     kExitBuilt,
     true,
     "The package is complete.\n"},
    {"StrictBuildOfTheFaultyExample",
     "--build",
     Site::FaultySky,
     {"--strict"},
     kExitRefused,
     false,
     "err:the pre-flight check found 9 warnings. Correct what they name"},
};

INSTANTIATE_TEST_SUITE_P(Options, HeadlessPreflightCaseTest, ::testing::ValuesIn(kPreflightCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(HeadlessPreflightTest, BuildPrintsTheFindingsBeforeTheSteps) {
    ASSERT_EQ(Run("--build", AnswersFile(Site::Warning), {}), kExitBuilt) << err.str();

    const std::string sOutput = out.str();
    const size_t iFinding = sOutput.find("warning: page 4, index.htm line 1, \"galaxy.jpg\"");
    const size_t iTotals = sOutput.find("The package will hold 13 files");
    // The first finding opens the output at offset 0; the totals line follows, then Building.
    EXPECT_EQ(iFinding, 0u) << sOutput;
    EXPECT_LT(iFinding, iTotals);
    EXPECT_LT(iTotals, sOutput.find("Building \"Night Sky\""));
}

// CI reads the output line by line: with json, nothing else may stand between the lines.
TEST_F(HeadlessPreflightTest, JsonBuildKeepsTheOutputToTheJsonLines) {
    // The faulty example has findings of every kind, so each line shape is exercised.
    ASSERT_EQ(Run("--build", AnswersFile(Site::FaultySky), {"--format", "json"}), kExitBuilt)
        << err.str();

    std::istringstream lines(out.str());
    std::set<std::string> kinds;
    std::string sLine;
    std::string sLastKind;
    while (std::getline(lines, sLine)) {
        // With exceptions off, bad input yields a discarded value, which is not an object, so any
        // non-JSON line fails here.
        const nlohmann::json object = nlohmann::json::parse(sLine, nullptr, false);
        ASSERT_TRUE(object.is_object()) << sLine;
        for (const char* sField :
             {"severity", "kind", "page", "source", "line", "reference", "message"}) {
            EXPECT_TRUE(object.contains(sField)) << sField << " in " << sLine;
        }
        // A missing kind reads as an empty string rather than throwing.
        sLastKind = object.value("kind", "");
        kinds.insert(sLastKind);
    }
    // The totals line must come last.
    EXPECT_EQ(sLastKind, "totals");
    EXPECT_EQ(kinds.size(), 13u) << "the twelve kinds of the example and the totals";
    // With json, the step lines and the completion line go to err, keeping out to the JSON lines.
    EXPECT_NE(err.str().find("Step 6 of 6: Copying the dependencies\n"), std::string::npos);
    EXPECT_NE(err.str().find("The package is complete."), std::string::npos);
}

}  // namespace
}  // namespace glimforge::test
