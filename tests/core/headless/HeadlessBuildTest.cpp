/*
 * Drives the headless build end to end through RunWithoutWindow, with a real app folder and a
 * temporary work folder. The fixture's constructor saves a two-file answers set as JSON. Each test
 * edits that JSON, its raw text, the argument list or the files on disk. Run then writes the
 * answers file and builds into the package folder, capturing out and err. The successful tests
 * check the printed steps and the package's files. The refusal table snapshots the work and app
 * folders before the build and requires both to be unchanged after a refused run.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <map>
#include <sstream>

#include "core/answers/AnswersFields.h"
#include "core/answers/AnswersFileWriter.h"
#include "core/content/DependencyCatalogue.h"
#include "core/headless/HeadlessBuild.h"
#include "core/platform/FolderLock.h"
#include "core/platform/NativePath.h"
#include "support/AppFolderFixture.h"

#ifndef _WIN32
#include <sys/stat.h>
#endif

namespace glimforge::test {
namespace {

namespace fs = std::filesystem;

// Every file and folder below the folder, with the size of each file.
std::map<std::string, std::uintmax_t> Tree(const std::string& sFolder) {
    std::map<std::string, std::uintmax_t> entries;
    // Walks the folder recursively. Folders and other non-regular entries are recorded with size
    // 0, so comparing two maps catches a new or removed entry or a changed file size, but not a
    // change of content that keeps the size.
    for (const fs::directory_entry& entry :
         fs::recursive_directory_iterator(ToNativePath(sFolder))) {
        // Keys are converted back from native paths, so entries from two walks compare as the same
        // text.
        entries[FromNativePath(entry.path())] = entry.is_regular_file() ? entry.file_size() : 0;
    }
    return entries;
}

// Each test gets a fresh app folder and work folder. answersFile and packageDirectory are built
// from work, which is declared before them and so is ready when their initializers run.
class HeadlessBuildTest : public ::testing::Test {
public:  // the refusal table prepares the fixture from outside
    // Runs after every member initializer, so work, packageDirectory and the app folder already
    // exist when the content files are written here.
    HeadlessBuildTest() {
        PackageAnswers saved;
        saved.name = "Night Sky";
        saved.packageDirectory = packageDirectory;
        for (const char* sName : {"index.htm", "clock.ocx"}) {
            const std::string sPath = JoinPath(work / "content", sName);
            // Each file holds "content of " plus its name: 11 + 9 = 20 bytes each, 40 in all, the
            // total the terminal bar reports.
            WriteTextFile(sPath, std::string("content of ") + sName);
            // Only clock.ocx gets true in the second field, the mark that the first test finds in
            // Setup.lst.
            saved.contentFiles.push_back({sPath, std::string(sName) == "clock.ocx"});
        }
        saved.screens.startup = "index.htm";
        // Given with a dot; Build passes a comma as the decimal separator, so the settings file
        // must show 12,5.
        saved.screens.aboutWidth = "12.5";
        saved.screens.about = "index.htm";
        // The answers go through the file writer and back through the parser, so the JSON holds
        // the fields the writer emits. The refusal cases remove or alter these fields one by one.
        answers = AnswersJson::parse(AnswersFileText(saved));
    }

    void WriteAnswers() {
        // Raw text, when set, wins over the JSON, which lets a case write text the JSON object
        // cannot hold, such as invalid JSON or a duplicated key.
        WriteTextFile(answersFile, answersText.empty() ? answers.dump(2) : answersText);
    }

    // Builds as the command line asks, with a comma for the decimal separator.
    int Build(std::ostream& output, std::ostream& errors) {
        // outputIsTerminal decides whether the content step draws its redrawn progress bar.
        return RunWithoutWindow(ReadProgramArguments(arguments),
                                {appFolder.Path(), ",", outputIsTerminal}, output, errors);
    }

    // Writes the answers first, so any change a test makes before calling it reaches the build.
    // Build alone reuses the file already on disk.
    int Run() {
        WriteAnswers();
        return Build(out, err);
    }

    std::string InPackage(const std::string& sName) const {
        return JoinPath(packageDirectory, sName);
    }

    AppFolderFixture appFolder;
    TempFolder work;
    FolderLock otherRun;  // a run that holds a folder, when a case takes one
    const std::string answersFile = work / "answers.json";
    const std::string packageDirectory = work / "package";  // not there yet
    AnswersJson answers;
    std::string answersText;  // in place of the answers, when not empty
    // The answers file must stay at index 1: the refusal cases replace it there by index.
    std::vector<std::string> arguments = {"--build", answersFile};
    // False by default, so no bar is drawn unless a test sets it. The first test's exact output
    // shows nothing between step 4 and step 5.
    bool outputIsTerminal = false;
    std::ostringstream out;
    std::ostringstream err;
};

TEST_F(HeadlessBuildTest, BuildsThePackageStepByStepIntoANewFolder) {
    EXPECT_EQ(Run(), kExitBuilt) << err.str();

    // The pre-flight check's lines come first; HeadlessPreflightTest looks at them.
    const size_t iBuilding = out.str().find("Building");
    // The search starts at "Building" to skip the pre-flight lines printed before it.
    ASSERT_NE(iBuilding, std::string::npos) << out.str();
    const std::string sBuilding = out.str().substr(iBuilding);
    // An exact match, so no progress line may appear between the steps when output is not a
    // terminal.
    EXPECT_EQ(sBuilding, "Building \"Night Sky\" into \"" +
                             WithTrailingSeparator(packageDirectory) +
                             "\"\n"
                             "Step 1 of 6: Copying the screen saver host\n"
                             "Step 2 of 6: Copying the setup kit\n"
                             "Step 3 of 6: Writing the setup list\n"
                             "Step 4 of 6: Copying the content files\n"
                             "Step 5 of 6: Writing the settings file\n"
                             "Step 6 of 6: Copying the dependencies\n"
                             "The package is complete.\n");
    EXPECT_EQ(err.str(), "");
    // The host is named after the screen saver, and content files go into the support subfolder.
    EXPECT_TRUE(Exists(InPackage("Night Sky.sc_")));
    EXPECT_TRUE(Exists(InPackage(JoinPath("support", "index.htm"))));
    const std::string sSettings = ReadTextFile(InPackage(JoinPath("support", "Night Sky.ini")));
    // 12.5 written with the comma passed to RunWithoutWindow, on a CRLF-ended line.
    EXPECT_NE(sSettings.find("AboutWidth=12,5\r\n"), std::string::npos) << sSettings;
    const std::string sSetupList = ReadTextFile(InPackage("Setup.lst"));
    // Matching the name and the space after it checks that the file marked in the constructor has
    // its Control line.
    EXPECT_NE(sSetupList.find("Control1=clock.ocx "), std::string::npos) << "the registration mark";
}

TEST_F(HeadlessBuildTest, OnATerminalTheContentCopyRedrawsOneLineInPlace) {
    outputIsTerminal = true;
    EXPECT_EQ(Run(), kExitBuilt) << err.str();

    const std::string sOut = out.str();
    const std::string sStep4 = "Step 4 of 6: Copying the content files\n";
    const size_t iBar = sOut.find(sStep4) + sStep4.size();
    const size_t iStep5 = sOut.find("Step 5 of 6");
    ASSERT_LT(iBar, iStep5) << sOut;
    const std::string sBar = sOut.substr(iBar, iStep5 - iBar);
    // rfind(x, 0) == 0 is a starts-with test. The first draw begins with a carriage return and
    // shows 0 of 2 files with all twelve cells empty.
    EXPECT_EQ(sBar.rfind("\r[............]  0/2 files", 0), 0u) << sBar;
    const std::string sLast = sBar.substr(sBar.rfind('\r') + 1);
    // The text after the last carriage return is the final draw: both files and 40 of 40 bytes,
    // the two 20-byte files the constructor wrote.
    EXPECT_EQ(sLast.rfind("[############]  2/2 files  40/40 B  ", 0), 0u) << sLast;
    EXPECT_EQ(sLast.back(), '\n') << "the next step starts a line of its own";
    // The first carriage return anywhere in the output must be the bar's, so no earlier line is
    // redrawn.
    EXPECT_EQ(sOut.find('\r'), sOut.find("\r[")) << "only the bar is redrawn";
}

TEST_F(HeadlessBuildTest, QuietPrintsOnlyTheFailures) {
    arguments.push_back("--quiet");
    EXPECT_EQ(Run(), kExitBuilt) << err.str();
    EXPECT_EQ(out.str(), "");
    EXPECT_EQ(err.str(), "");
    EXPECT_TRUE(Exists(InPackage(JoinPath("support", "index.htm"))));

    fs::remove_all(ToNativePath(packageDirectory));
    // Removing the package and recreating only its support folder leaves a folder that clashes
    // with the content copy, so the second build fails a step.
    fs::create_directories(ToNativePath(InPackage("support")));  // fails the content copy
    // Build, not Run, reuses the answers file. out and err are still empty from the quiet first
    // run, so the checks see only this run.
    EXPECT_EQ(Build(out, err), kExitStepFailed);
    EXPECT_EQ(out.str(), "");
    EXPECT_EQ(err.str().rfind("Failed: A file or folder of that name already exists", 0), 0u)
        << err.str();
}

TEST_F(HeadlessBuildTest, TicksDependenciesInTheListsOrderAndSpelling) {
    // Each catalogue line has four comma-separated fields. The last field names a file, which is
    // written into the app folder's dependencies folder below.
    WriteTextFile(DependencyCataloguePath(appFolder.Path()),
                  "Vector Graphics,2.1,Charts,Vector.txt\r\nSound Pack,1.0,Music,Sound.txt\r\n");
    WriteTextFile(JoinPath(appFolder / "dependencies", "Vector.txt"), "vector");
    WriteTextFile(JoinPath(appFolder / "dependencies", "Sound.txt"), "sound");
    // The ticks differ from the catalogue in order and in letter case. The written list uses the
    // catalogue's spelling in quoted fields and puts Sound Pack first, which is neither the
    // catalogue's order nor the ticks'.
    answers["dependencies"] = {"vector graphics", "Sound Pack"};

    EXPECT_EQ(Run(), kExitBuilt) << err.str();
    EXPECT_EQ(ReadTextFile(InPackage(JoinPath("dependencies", "dependencies.txt"))),
              "\"Sound Pack\",\"1.0\",\"Music\",\"Sound.txt\"\r\n"
              "\"Vector Graphics\",\"2.1\",\"Charts\",\"Vector.txt\"\r\n");
}

TEST_F(HeadlessBuildTest, AFailingStepIsToldInItsPlaceAndTheRunGoesOn) {
    // A folder in the package directory leaves it empty, and fails the content copy.
    fs::create_directories(ToNativePath(InPackage("support")));
    std::ostringstream console;  // both streams, to see the order

    WriteAnswers();
    // One stream for both outputs, so that positions in it give the order in which failure and
    // steps were printed.
    EXPECT_EQ(Build(console, console), kExitStepFailed);

    const std::string sConsole = console.str();
    const size_t iFailure = sConsole.find("Failed: A file or folder of that name already exists");
    EXPECT_LT(sConsole.find("Step 4 of 6"), iFailure) << sConsole;
    EXPECT_LT(iFailure, sConsole.find("Step 5 of 6")) << sConsole;
    // The count is one failed step of six. Step 5 still ran after the failure, as the settings
    // file below shows.
    EXPECT_NE(sConsole.find("The package is incomplete: 1 of 6 steps failed."), std::string::npos);
    EXPECT_TRUE(Exists(InPackage(JoinPath("support", "Night Sky.ini"))));
}

// As the window does: the bad line is told, the records before it are offered, and the
// build goes on.
TEST_F(HeadlessBuildTest, ABadCatalogueLineIsToldAndTheRecordsBeforeItAreBuilt) {
    WriteTextFile(
        DependencyCataloguePath(appFolder.Path()),
        "Sound Pack,1.0,Music,Sound.txt\r\nbroken line\r\nVector,2.1,Charts,Vector.txt\r\n");
    WriteTextFile(JoinPath(appFolder / "dependencies", "Sound.txt"), "sound");
    answers["dependencies"] = {"Sound Pack"};

    EXPECT_EQ(Run(), kExitBuilt) << err.str();
    // The warning goes to err while the run still exits as built.
    EXPECT_EQ(err.str().rfind("Warning: Line 2 of the dependency catalogue \"", 0), 0u)
        << err.str();
    EXPECT_EQ(ReadTextFile(InPackage(JoinPath("dependencies", "dependencies.txt"))),
              "\"Sound Pack\",\"1.0\",\"Music\",\"Sound.txt\"\r\n");
}

// A content file named like the settings file in other letters takes its entries, as on
// Windows; one named like a temporary file of old keeps its bytes.
TEST_F(HeadlessBuildTest, ContentFilesNamedLikeTheSettingsFileAreKept) {
    // The first name differs from the settings file only in letter case; the second adds .partial
    // to the settings file's name.
    for (const char* sName : {"night sky.ini", "Night Sky.ini.partial"}) {
        WriteTextFile(JoinPath(work / "content", sName), "; the author's\r\n");
        answers["contentFiles"].push_back(
            {{"path", JoinPath(work / "content", sName)}, {"registerAsActiveX", false}});
    }
    EXPECT_EQ(Run(), kExitBuilt) << err.str();
    const std::string sSupport = InPackage("support");
    EXPECT_EQ(ReadTextFile(JoinPath(sSupport, "Night Sky.ini.partial")), "; the author's\r\n");
    // The author's line stays first, with the generated [RunTime] section after it in the same
    // file.
    EXPECT_EQ(ReadTextFile(JoinPath(sSupport, "night sky.ini"))
                  .rfind("; the author's\r\n[RunTime]\r\n", 0),
              0u);
    // Four entries: the constructor's two content files and these two. The settings went into
    // night sky.ini rather than into a file beside it.
    EXPECT_EQ(
        std::distance(fs::directory_iterator(ToNativePath(sSupport)), fs::directory_iterator()), 4)
        << "index.htm, clock.ocx and the two: no second settings file";
}

// A number too small for a double is nought, not a size beyond a window's.
TEST_F(HeadlessBuildTest, ATinySizeIsNought) {
    // 1e-400 underflows a double. Compare SizeBeyondAWindow below, where 1e400 is refused.
    answers["screens"]["aboutWidth"] = "1e-400";
    EXPECT_EQ(Run(), kExitBuilt) << err.str();
    const std::string sSettings = ReadTextFile(InPackage(JoinPath("support", "Night Sky.ini")));
    EXPECT_NE(sSettings.find("AboutWidth=0\r\n"), std::string::npos) << sSettings;
}

#ifndef _WIN32

// A current folder deleted under the program is no concern when every path is absolute,
// and a clear refusal when one is not.
TEST_F(HeadlessBuildTest, ADeletedCurrentFolderStopsOnlyRelativePaths) {
    // The current folder is saved and restored before the assertions, so a failing check cannot
    // leave the process in the removed folder.
    const fs::path before = fs::current_path();
    fs::create_directory(ToNativePath(work / "gone"));
    fs::current_path(ToNativePath(work / "gone"));
    // On POSIX a removed current folder stays current, so relative lookups fail from here on.
    fs::remove(ToNativePath(work / "gone"));
    // --dest names the same package folder the answers already give.
    arguments = {"--build", answersFile, "--dest", packageDirectory};
    const int iAbsolute = Run();
    std::ostringstream relativeErrors;
    // Only the answers file is relative now, and the refusal must name it.
    arguments = {"--build", "answers.json", "--dest", work / "other"};
    // A separate error stream keeps the first run's err text out of this check.
    const int iRelative = Build(out, relativeErrors);
    fs::current_path(before);

    EXPECT_EQ(iAbsolute, kExitBuilt) << err.str();
    EXPECT_TRUE(Exists(InPackage("Setup.lst")));
    EXPECT_EQ(iRelative, kExitRefused);
    EXPECT_NE(relativeErrors.str().find("answers.json\""), std::string::npos)
        << relativeErrors.str();
}

#endif

// Each refusal names what is wrong, builds nothing and writes nothing anywhere.
struct RefusalCase {
    const char* name;
    // Runs on the fixture before the answers are written, so it may change answers, answersText,
    // arguments or files on disk.
    std::function<void(HeadlessBuildTest&)> prepare;
    std::string message;  // part of what is told
};

void PrintTo(const RefusalCase& refusal, std::ostream* out) {
    *out << refusal.name;
}

class HeadlessRefusalTest : public HeadlessBuildTest,
                            public ::testing::WithParamInterface<RefusalCase> {};

TEST_P(HeadlessRefusalTest, RefusesAndWritesNothing) {
    const RefusalCase& refusal = GetParam();
    refusal.prepare(*this);
    WriteAnswers();
    // The snapshots are taken after prepare and WriteAnswers, so only what the build itself writes
    // could differ.
    const auto workBefore = Tree(work.Path());
    const auto appFolderBefore = Tree(appFolder.Path());

    // Build, not Run: running WriteAnswers again after the snapshot would rewrite the answers
    // file.
    EXPECT_EQ(Build(out, err), kExitRefused);

    EXPECT_NE(err.str().find(refusal.message), std::string::npos) << err.str();
    // A destination is judged after the pre-flight check has printed its findings.
    EXPECT_EQ(out.str().find("Building"), std::string::npos) << out.str();
    EXPECT_EQ(Tree(work.Path()), workBefore);
    EXPECT_EQ(Tree(appFolder.Path()), appFolderBefore);
}

// Sets one field inside a top-level group; operator[] creates the group or field if it is absent.
void SetField(HeadlessBuildTest& test, const char* sGroup, const char* sName, AnswersJson value) {
    test.answers[sGroup][sName] = std::move(value);
}

const RefusalCase kRefusalCases[] = {
    {"AnswersFileMissing",
     [](HeadlessBuildTest& test) { test.arguments[1] = test.work / "no-such.json"; },
     "no-such.json\" does not exist. Check its path."},
    {"NotJson", [](HeadlessBuildTest& test) { test.answersText = "{ \"name\": Night Sky }"; },
     "is not valid JSON (parse error at line 1, column 11"},
    {"NotAnAnswersFile", [](HeadlessBuildTest& test) { test.answersText = "[1, 2]"; },
     "is not a Glimforge answers file: it has no field \"formatVersion\""},
    {"UnknownVersion", [](HeadlessBuildTest& test) { test.answers["formatVersion"] = 2; },
     "has the format version 2, which this Glimforge does not read: it reads version 1."},
    {"VersionAsText", [](HeadlessBuildTest& test) { test.answers["formatVersion"] = "1"; },
     "gives \"formatVersion\" as text in double quotes, but it must be a whole number."},
    {"MissingField", [](HeadlessBuildTest& test) { test.answers["screens"].erase("help"); },
     "lacks the field \"screens.help\"."},
    {"TruthAsText",
     [](HeadlessBuildTest& test) { SetField(test, "closingOptions", "closeOnKeyPress", "yes"); },
     "gives \"closingOptions.closeOnKeyPress\" as text in double quotes, but it must be true or "
     "false."},
    {"SizeAsNumber", [](HeadlessBuildTest& test) { SetField(test, "screens", "aboutWidth", 390); },
     "gives \"screens.aboutWidth\" as a whole number, but it must be text in double quotes."},
    {"ContentEntryNotAGroup",
     [](HeadlessBuildTest& test) { test.answers["contentFiles"][1] = "clock.ocx"; },
     "gives \"contentFiles[1]\" as text in double quotes, but it must be a group of fields"},
    {"UnknownField", [](HeadlessBuildTest& test) { test.answers["destinaton"] = "x"; },
     "has the field \"destinaton\", which answers files do not have."},
    {"FieldGivenTwice",
     [](HeadlessBuildTest& test) {
         // A compact dump, so that index 1 is just after the opening brace of the top-level
         // object.
         test.answersText = test.answers.dump();
         // The name field now appears twice in the top-level group, text the JSON object itself
         // could not hold.
         test.answersText.insert(1, "\"name\": \"Other Sky\", ");
     },
     "gives the field \"name\" twice in one group."},
    {"ContentFileGone",
     [](HeadlessBuildTest& test) {
         // contentFiles[1] now names a file that is gone.
         fs::remove(ToNativePath(JoinPath(test.work / "content", "clock.ocx")));
     },
     "in \"contentFiles[1].path\", which does not exist."},
    // The files are looked for side by side, yet refused in list order among the other rules.
    {"ContentFileGoneBeforeABadName",
     [](HeadlessBuildTest& test) {
         fs::remove(ToNativePath(JoinPath(test.work / "content", "clock.ocx")));
         // The added entry, index 2, has a ? in its name, yet the missing file at index 1 is what
         // is refused.
         test.answers["contentFiles"].push_back(
             {{"path", test.work / "what?.htm"}, {"registerAsActiveX", false}});
     },
     "in \"contentFiles[1].path\", which does not exist."},
    // The file is read whole before its answers are judged: a field of the wrong kind is
    // refused before the file it belongs to is looked for.
    {"MarkAsTextBeforeAContentFileGone",
     [](HeadlessBuildTest& test) {
         fs::remove(ToNativePath(JoinPath(test.work / "content", "clock.ocx")));
         // Index 1 is both missing and given a text mark; the mark's kind is refused first.
         test.answers["contentFiles"][1]["registerAsActiveX"] = "yes";
     },
     "gives \"contentFiles[1].registerAsActiveX\" as text in double quotes, but it must be "
     "true or false."},
    {"BadNameBeforeAContentFileGone",
     [](HeadlessBuildTest& test) {
         fs::remove(ToNativePath(JoinPath(test.work / "content", "clock.ocx")));
         // Index 0 now has a bad name and index 1 is missing. Index 0 is refused first, in list
         // order.
         test.answers["contentFiles"][0]["path"] = test.work / "what?.htm";
     },
     "in \"contentFiles[0].path\", whose name holds the character \"?\""},
    {"TwoContentFilesOfOneName",
     [](HeadlessBuildTest& test) {
         // Differs from index.htm only in letter case and lies outside work/content, so the clash
         // is by name alone.
         const std::string sOther = test.work / "INDEX.HTM";
         WriteTextFile(sOther, "another index");
         test.answers["contentFiles"].push_back({{"path", sOther}, {"registerAsActiveX", false}});
     },
     "but \"contentFiles[0].path\" already names a file of the name \"INDEX.HTM\"."},
    {"ContentNameWindowsCannotHold",
     [](HeadlessBuildTest& test) {
         // ? is a character Windows file names cannot hold.
         test.answers["contentFiles"][0]["path"] = test.work / "what?.htm";
     },
     "in \"contentFiles[0].path\", whose name holds the character \"?\""},
    {"DependencyNotOffered",
     [](HeadlessBuildTest& test) { test.answers["dependencies"] = {"Sound Pack"}; },
     "ticks the dependency \"Sound Pack\" in \"dependencies[0]\", but the dependency catalogue "
     "offers no such dependency"},
    {"NameLongerThanTheBoxTakes",
     [](HeadlessBuildTest& test) { test.answers["name"] = std::string(251, 'N'); },
     "gives a \"name\" of 251 characters, but a screen saver name holds at most 250."},
    {"NameTooShort", [](HeadlessBuildTest& test) { test.answers["name"] = " Night "; },
     "gives \"name\" an answer the wizard refuses:\nYou must supply a screen saver name of at "
     "least 6 characters in length."},
    {"StartupEntryNotListed",
     [](HeadlessBuildTest& test) { SetField(test, "screens", "startup", "missing.htm"); },
     "gives \"screens.startup\" an answer the wizard refuses:\nThe startup file/url field must"},
    {"DestinationHoldsFiles",
     [](HeadlessBuildTest& test) { test.answers["destination"] = test.work / "content"; },
     "\n\nThe destination directory already contains files."},
    {"DestinationParentMissing",
     [](HeadlessBuildTest& test) {
         // The parent folder work/missing does not exist.
         test.answers["destination"] = JoinPath(test.work / "missing", "package");
     },
     "\n\nThe destination directory could not be created.\n"},
    {"NoDestination", [](HeadlessBuildTest& test) { test.answers["destination"] = "  "; },
     "gives no destination. Name the package folder with --dest DIR"},
    {"DestOptionHoldsFiles",
     [](HeadlessBuildTest& test) {
         // --dest points at work/content, which holds the content files.
         test.arguments.insert(test.arguments.end(), {"--dest", test.work / "content"});
     },
     "--dest gives the destination \""},
    {"FormatVersionBeyondADouble",
     [](HeadlessBuildTest& test) { test.answersText = "{\"formatVersion\": 1e400}"; },
     "holds a value that cannot be read (number overflow parsing '1e400')"},
    {"FormatVersionBeyondAWholeNumber",
     [](HeadlessBuildTest& test) { test.answers["formatVersion"] = 18446744073709551615ull; },
     "has the format version 18446744073709551615, which this Glimforge does not read"},
    {"ContentPathWithANul",
     [](HeadlessBuildTest& test) {
         // The length 24 keeps the embedded NUL, which the char pointer constructor alone would
         // cut off.
         test.answers["contentFiles"][1]["path"] = std::string("/etc/hostname\0/index.htm", 24);
     },
     "gives \"contentFiles[1].path\" a path that holds a NUL character"},
    {"DestinationWithANul",
     [](HeadlessBuildTest& test) { test.answers["destination"] = std::string("/tmp\0/x", 7); },
     "gives \"destination\" a path that holds a NUL character"},
    {"ContentNameOutsideTheCodePage",
     [](HeadlessBuildTest& test) {
         // A name whose bytes are characters outside the code page; the refusal quotes the first
         // of them.
         const std::string sPath = JoinPath(test.work / "content", "\xE6\x97\xA5\xE6\x9C\xAC.htm");
         WriteTextFile(sPath, "page");
         test.answers["contentFiles"][0]["path"] = sPath;
     },
     "in \"contentFiles[0].path\", whose name holds the character \"\xE6\x97\xA5\""},
    {"ContentEntryIsAFolder",
     [](HeadlessBuildTest& test) {
         // A folder given a page's name.
         fs::create_directories(ToNativePath(JoinPath(test.work / "content", "pages.htm")));
         test.answers["contentFiles"][0]["path"] = JoinPath(test.work / "content", "pages.htm");
     },
     "in \"contentFiles[0].path\", which is a folder, not a file."},
    {"LineBreakInAScreenEntry",
     [](HeadlessBuildTest& test) {
         // The value carries line feeds and a section header.
         SetField(test, "screens", "preview", "preview.htm\n[Closing]\nCloseOnMouseMove=False");
     },
     "gives \"screens.preview\" an answer the wizard refuses:\nThe Preview File/URL box holds a "
     "line feed (LF)"},
    {"SizeBeyondAWindow",
     [](HeadlessBuildTest& test) { SetField(test, "screens", "aboutHeight", "1e400"); },
     "gives \"screens.aboutHeight\" an answer the wizard refuses:\nThe About height box: The "
     "number 1e400"},
    {"DestinationHeldByAnotherRun",
     [](HeadlessBuildTest& test) {
         // The folder must exist before the lock is taken. otherRun holds it for the fixture's
         // lifetime, so the build finds the folder held.
         fs::create_directory(ToNativePath(test.packageDirectory));
         std::string sReason;
         ASSERT_EQ(test.otherRun.Take(test.packageDirectory, sReason), FolderLock::Outcome::Taken);
     },
     "Another run of the setup wizard is writing a package into this directory now"},
#ifndef _WIN32  // Windows makes no such file, and takes such a path apart otherwise
    {"ContentNameReservedBeforeBlanks",
     [](HeadlessBuildTest& test) {
         // CON followed by a blank before the extension.
         const std::string sPath = JoinPath(test.work / "content", "CON .htm");
         WriteTextFile(sPath, "page");
         test.answers["contentFiles"][0]["path"] = sPath;
     },
     "whose name uses \"CON\", a name Windows reserves for a device"},
    {"ContentPathTooLong",
     [](HeadlessBuildTest& test) {
         // A single folder name of 300 characters, longer than one name may be on common POSIX
         // file systems, so the path cannot be reached.
         test.answers["contentFiles"][0]["path"] =
             JoinPath(test.work / std::string(300, 'x'), "index.htm");
     },
     "which cannot be reached: File name too long."},
    {"ContentEntryIsANamedPipe",
     [](HeadlessBuildTest& test) {
         const std::string sPath = JoinPath(test.work / "content", "pipe.htm");
         // 0600 gives the owner read and write.
         mkfifo(ToNativePath(sPath).c_str(), 0600);
         test.answers["contentFiles"][0]["path"] = sPath;
     },
     "which is a named pipe (FIFO), not a file."},
    {"AnswersFileIsANamedPipe",
     [](HeadlessBuildTest& test) {
         test.arguments[1] = test.work / "pipe.json";
         // The answers file itself is a FIFO, made after its path is set.
         mkfifo(ToNativePath(test.arguments[1]).c_str(), 0600);
     },
     "pipe.json\" is a named pipe (FIFO), not a file. Check its path."},
    {"AnswersFileNameNotUtf8",
     [](HeadlessBuildTest& test) {
         // The byte \xFF never occurs in UTF-8, so the file name is not UTF-8 even though the file
         // is written normally.
         test.arguments[1] = test.work / "answers\xFF.json";
         WriteTextFile(test.arguments[1], test.answers.dump());
     },
     "has a name that is not UTF-8 text."},
#endif
    {"DestWithoutBuild",
     [](HeadlessBuildTest& test) {
         // --dest without --build is refused on the arguments alone.
         test.arguments = {"--dest", test.work / "package"};
     },
     "--dest goes with --build"},
};

// Each case is named by its name field, so failures read as
// Answers/RefusesAndWritesNothing/<name>.
INSTANTIATE_TEST_SUITE_P(Answers, HeadlessRefusalTest, ::testing::ValuesIn(kRefusalCases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace glimforge::test
