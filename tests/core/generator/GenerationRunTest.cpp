#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <utility>

#include "core/generator/GenerationRun.h"
#include "core/platform/NativePath.h"
#include "support/AppFolderFixture.h"

namespace glimforge::test {
namespace {

namespace fs = std::filesystem;

// The reports of a run, in order, each as "step: <description>" or "kit: <source> -> <target>";
// apart from them, the steps as they started.
class RecordingReporter : public GenerationReporter {
public:
    void StepStarting(GenerationStep step) override { steps.push_back(step); }
    void Progress(const CopyProgress& shown) override {
        progress.push_back(shown);
        EXPECT_EQ(shown.step, steps.back()) << "progress of a step that has not begun";
    }
    void StepFailed(GenerationStep step, const std::string& sDescription) override {
        EXPECT_EQ(step, steps.back()) << "a failure of a step that has not begun";
        reports.push_back("step: " + sDescription);
    }
    void SetupKitCopyFailed(const std::string&, const std::string& sSource,
                            const std::string& sTarget) override {
        reports.push_back("kit: " + FromNativePath(ToNativePath(sSource).filename()) + " -> " +
                          FromNativePath(ToNativePath(sTarget).filename()));
    }
    std::vector<std::string> reports;
    std::vector<GenerationStep> steps;
    std::vector<CopyProgress> progress;
};

const std::vector<std::string> kPackagedKit = {"AsycFilt.dl_", "MSVBVM50.dl_", "Setup.exe",
                                               "Setup.lst",    "Setup1.ex_",   "St5unst.ex_",
                                               "VB5StKit.dl_", "glimvane.dl_", "qmkinetx.oc_"};

class GenerationRunTest : public ::testing::Test {
public:  // the failure table prepares the fixture from outside
    GenerationRunTest() {
        answers.name = "  Night Sky ";
        answers.packageDirectory = WithTrailingSeparator(work / "package");
        fs::create_directories(ToNativePath(answers.packageDirectory));
        for (const char* sName : {"index.htm", "stars.gif", "chime.wav"}) {
            const std::string sPath = JoinPath(work / "content", sName);
            WriteTextFile(sPath, std::string("content of ") + sName);
            answers.contentFiles.push_back({sPath, false});
        }
    }

    void Run() {
        outcome = CreateSetupFiles(answers, PlanPackage(answers, appFolder.Path()), {".", reporter});
    }

    std::string InPackage(const std::string& sRelative) const {
        return answers.packageDirectory + sRelative;
    }
    std::string InSupport(const std::string& sName) const {
        return JoinPath(InPackage("support"), sName);
    }

    AppFolderFixture appFolder;
    TempFolder work;
    PackageAnswers answers;
    RecordingReporter reporter;
    GenerationOutcome outcome;
};

TEST_F(GenerationRunTest, GoodRunWritesTheWholeLayout) {
    Run();

    EXPECT_TRUE(reporter.reports.empty());
    EXPECT_TRUE(outcome.Complete());
    EXPECT_EQ(IncompletePackageText(outcome), "");
    const std::vector<GenerationStep> inOrder = {
        GenerationStep::HostCopy,    GenerationStep::SetupKitCopy, GenerationStep::SetupList,
        GenerationStep::ContentCopy, GenerationStep::Settings,     GenerationStep::Dependencies};
    EXPECT_EQ(reporter.steps, inOrder);
    EXPECT_EQ(ReadTextFile(InPackage("Night Sky.sc_")),
              ReadTextFile(appFolder.SetupKitFile("Glimvane.sss")));
    for (size_t i = 0; i < kPackagedKit.size(); ++i) {
        const std::string sTemplate =
            ReadTextFile(appFolder.SetupKitFile(kSetupKitTemplates[i + 1]));
        const std::string sPackaged = ReadTextFile(InPackage(kPackagedKit[i]));
        // The setup list is its template with the screen saver's entries added.
        EXPECT_EQ(
            kPackagedKit[i] == "Setup.lst" ? sPackaged.substr(0, sTemplate.size()) : sPackaged,
            sTemplate)
            << kPackagedKit[i];
    }
    for (const ContentFile& file : answers.contentFiles) {
        EXPECT_EQ(ReadTextFile(InSupport(FromNativePath(ToNativePath(file.path).filename()))),
                  ReadTextFile(file.path));
    }
}

// A package directory gone since it was checked: every step that writes fails, and the
// outcome says that nothing was built, though the dependency step had nothing to fail on.
TEST_F(GenerationRunTest, NothingWrittenIsToldAsNoPartBuilt) {
    fs::remove(ToNativePath(answers.packageDirectory));
    Run();

    EXPECT_EQ(reporter.reports.size(), 5u);
    EXPECT_FALSE(outcome.Complete());
    EXPECT_EQ(outcome.steps[static_cast<std::size_t>(GenerationStep::Dependencies)],
              StepResult::NothingToDo);
    std::string sExpected =
        "No part of the package was built: each of its steps that had something to write "
        "failed:";
    for (int i = 0; i < 5; ++i) {
        sExpected += "\r\n" + StepHeading(static_cast<GenerationStep>(i));
    }
    EXPECT_EQ(IncompletePackageText(outcome), sExpected);
    EXPECT_FALSE(Exists(answers.packageDirectory));
}

TEST_F(GenerationRunTest, EmptyContentListStillMakesTheSupportFolder) {
    answers.contentFiles.clear();
    Run();
    EXPECT_TRUE(reporter.reports.empty());
    EXPECT_TRUE(fs::is_directory(ToNativePath(InPackage("support"))));
}

struct ProgressCase {
    const char* name;
    std::uintmax_t iSecondPlanned;  // the second file's bytes when the plan was made; 2000 now
    int iDeleted;                   // the content file deleted after planning; -1: none
    size_t iFilesAtTheEnd;
    std::uintmax_t bytesAtTheEnd;
    std::uintmax_t bytesTotalAtTheEnd;
};

void PrintTo(const ProgressCase& row, std::ostream* out) {
    *out << row.name;
}

class GenerationRunProgressTest : public GenerationRunTest,
                                  public ::testing::WithParamInterface<ProgressCase> {};

// The content copy tells its totals before the first file, then counts the bytes as they
// are copied, against the plan's total, and each file as it is whole. The counts end where
// a copy in order would end at a failure, and a total that proves short grows with them.
TEST_P(GenerationRunProgressTest, ContentCopyCountsFilesAndBytes) {
    const std::string sizes[] = {std::string(100, 'a'), std::string(GetParam().iSecondPlanned, 'b'),
                                 std::string(30, 'c')};
    for (size_t i = 0; i < answers.contentFiles.size(); ++i) {
        WriteTextFile(answers.contentFiles[i].path, sizes[i]);
    }
    const PackagePlan plan = PlanPackage(answers, appFolder.Path());
    WriteTextFile(answers.contentFiles[1].path, std::string(2000, 'b'));
    if (GetParam().iDeleted >= 0) {
        fs::remove(
            ToNativePath(answers.contentFiles[static_cast<size_t>(GetParam().iDeleted)].path));
    }
    CreateSetupFiles(answers, plan, {".", reporter});

    const std::vector<CopyProgress>& shown = reporter.progress;
    ASSERT_FALSE(shown.empty());
    EXPECT_EQ(shown.front().filesDone, 0u);
    EXPECT_EQ(shown.front().bytesDone, 0u);
    EXPECT_EQ(shown.front().bytesTotal, 130 + GetParam().iSecondPlanned);
    size_t iFileReports = 0;
    for (size_t i = 0; i < shown.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(shown[i].filesTotal, 3u);
        EXPECT_TRUE(shown[i].bytesCounted);
        EXPECT_LE(shown[i].bytesDone, shown[i].bytesTotal);
        if (i > 0 && i + 1 < shown.size()) {  // the last may go back to where a failure ended it
            EXPECT_GE(shown[i].filesDone, shown[i - 1].filesDone);
            EXPECT_GE(shown[i].bytesDone, shown[i - 1].bytesDone);
        }
        if (i > 0) {
            iFileReports += shown[i].filesDone > shown[i - 1].filesDone ? 1 : 0;
        }
    }
    if (GetParam().iDeleted < 0) {
        EXPECT_EQ(iFileReports, 3u) << "a report as each file is whole";
    }
    EXPECT_EQ(shown.back().filesDone, GetParam().iFilesAtTheEnd);
    EXPECT_EQ(shown.back().bytesDone, GetParam().bytesAtTheEnd);
    EXPECT_EQ(shown.back().bytesTotal, GetParam().bytesTotalAtTheEnd);
}

const ProgressCase kProgressCases[] = {
    {"EveryFileCopied", 2000, -1, 3, 2130, 2130},
    {"SecondFileGone", 2000, 1, 1, 100, 2130},
    {"FilesGrewSincePlanned", 870, -1, 3, 2130, 2130},
};

INSTANTIATE_TEST_SUITE_P(Counts, GenerationRunProgressTest, ::testing::ValuesIn(kProgressCases),
                         [](const auto& info) { return std::string(info.param.name); });

#ifndef _WIN32  // Windows' own copy tells its pieces to CopyFileExW's routine, which Wine never calls

// A large file moves the progress while it is copied, before it counts as a file: a
// package of a few large files once showed nothing until its end.
TEST_F(GenerationRunTest, ALargeFileIsCountedInPiecesAsItIsCopied) {
    constexpr std::uintmax_t kLarge = 20u << 20;
    answers.contentFiles.resize(1);
    WriteTextFile(answers.contentFiles[0].path, std::string(kLarge, 'x'));
    CreateSetupFiles(answers, PlanPackage(answers, appFolder.Path()), {".", reporter});

    size_t iPieces = 0;
    for (const CopyProgress& shown : reporter.progress) {
        iPieces += shown.filesDone == 0 && shown.bytesDone > 0 && shown.bytesDone < kLarge ? 1 : 0;
    }
    EXPECT_GE(iPieces, 2u) << "bytes counted before the file was whole";
    EXPECT_EQ(reporter.progress.back().filesDone, 1u);
    EXPECT_EQ(reporter.progress.back().bytesDone, kLarge);
}

#endif

// Copies run side by side but take their names in list order: a failure leaves the files
// before it in place and none after it, and no temporary file anywhere, and the count ends
// at the files before it, as a copy in order leaves it.
TEST_F(GenerationRunTest, ContentCopiesTakeTheirNamesInListOrderUpToAFailure) {
    answers.contentFiles.clear();
    constexpr size_t kFiles = 300;
    constexpr size_t kGone = 170;
    for (size_t i = 0; i < kFiles; ++i) {
        const std::string sPath = JoinPath(work / "many", "file" + std::to_string(i) + ".dat");
        WriteTextFile(sPath, std::string(i, 'x'));
        answers.contentFiles.push_back({sPath, false});
    }
    fs::remove(ToNativePath(answers.contentFiles[kGone].path));
    Run();

    ASSERT_EQ(reporter.reports.size(), 1u);
    EXPECT_NE(reporter.reports[0].find("file" + std::to_string(kGone) + ".dat"), std::string::npos)
        << reporter.reports[0];
    EXPECT_EQ(reporter.progress.back().filesDone, kGone);
    EXPECT_EQ(reporter.progress.back().bytesDone, kGone * (kGone - 1) / 2);
    for (size_t i = 0; i < kFiles; ++i) {
        EXPECT_EQ(Exists(InSupport("file" + std::to_string(i) + ".dat")), i < kGone) << i;
    }
    for (const std::string& sFolder : {InPackage("support"), InPackage("")}) {
        for (const auto& entry : fs::directory_iterator(ToNativePath(sFolder))) {
            EXPECT_NE(entry.path().extension(), ".tmp") << entry.path();
        }
    }
}

// Each failing step is reported once and the run goes on with the next step.
struct FailureCase {
    const char* name;
    std::function<void(GenerationRunTest&)> prepare;
    std::vector<std::string> reports;  // each the start of a report
    std::vector<std::string> present;  // entries of the package (support/ for content)
    std::vector<std::string> absent;
    GenerationStep failed;  // the one step the outcome calls failed; the others are done
};

void PrintTo(const FailureCase& failure, std::ostream* out) {
    *out << failure.name;
}

class GenerationRunFailureTest : public GenerationRunTest,
                                 public ::testing::WithParamInterface<FailureCase> {};

TEST_P(GenerationRunFailureTest, ReportsAndGoesOn) {
    const FailureCase& failure = GetParam();
    failure.prepare(*this);
    Run();

    ASSERT_EQ(reporter.reports.size(), failure.reports.size());
    for (size_t i = 0; i < failure.reports.size(); ++i) {
        EXPECT_EQ(reporter.reports[i].rfind(failure.reports[i], 0), 0u)
            << "report " << i << ": " << reporter.reports[i];
    }
    for (const std::string& sEntry : failure.present) {
        EXPECT_TRUE(Exists(InPackage(sEntry))) << sEntry;
    }
    for (const std::string& sEntry : failure.absent) {
        EXPECT_FALSE(Exists(InPackage(sEntry))) << sEntry;
    }
    // No dependency is ticked: that step has nothing to do.
    for (std::size_t i = 0; i < outcome.steps.size(); ++i) {
        const auto step = static_cast<GenerationStep>(i);
        const StepResult expected = step == failure.failed                 ? StepResult::Failed
                                    : step == GenerationStep::Dependencies ? StepResult::NothingToDo
                                                                           : StepResult::Done;
        EXPECT_EQ(outcome.steps[i], expected) << StepHeading(step);
    }
    EXPECT_EQ(IncompletePackageText(outcome),
              "The package is incomplete: 1 of 6 steps failed:\r\n" +
                  StepHeading(failure.failed) + "\r\nThe other steps were done.");
    EXPECT_FALSE(fs::is_regular_file(ToNativePath(InPackage("Package.manifest"))))
        << "a package whose step failed has no manifest";
}

std::string Support(const char* sName) {
    return JoinPath("support", sName);
}

const FailureCase kFailureCases[] = {
    {"MissingHostTemplate",
     [](GenerationRunTest& test) {
         fs::remove(ToNativePath(test.appFolder.SetupKitFile("Glimvane.sss")));
     },
     {"step: The file \""},
     {"AsycFilt.dl_", "glimvane.dl_", "qmkinetx.oc_", Support("index.htm")},
     {"Night Sky.sc_"},
     GenerationStep::HostCopy},
    {"MissingFirstKitTemplate",
     [](GenerationRunTest& test) {
         fs::remove(ToNativePath(test.appFolder.SetupKitFile("AsycFilt.sss")));
     },
     {"kit: AsycFilt.sss -> AsycFilt.dl_"},
     {"Night Sky.sc_", "Setup.lst",
      Support("chime.wav")},  // the setup list holds only its own entries
     {"AsycFilt.dl_", "MSVBVM50.dl_", "Setup.exe", "qmkinetx.oc_"},
     GenerationStep::SetupKitCopy},
    {"MissingKitTemplateInTheMiddle",
     [](GenerationRunTest& test) {
         fs::remove(ToNativePath(test.appFolder.SetupKitFile("St5unst.xxx")));
     },
     {"kit: St5unst.xxx -> St5unst.ex_"},
     {"AsycFilt.dl_", "MSVBVM50.dl_", "Setup.exe", "Setup.lst", "Setup1.ex_"},
     {"St5unst.ex_", "VB5StKit.dl_", "glimvane.dl_", "qmkinetx.oc_"},
     GenerationStep::SetupKitCopy},
    {"ContentFileDeletedAfterListing",
     [](GenerationRunTest& test) { fs::remove(ToNativePath(test.answers.contentFiles[1].path)); },
     {"step: The file \""},
     {Support("index.htm")},
     {Support("stars.gif"), Support("chime.wav")},
     GenerationStep::ContentCopy},
    {"SupportFolderAlreadyThere",
     [](GenerationRunTest& test) { fs::create_directory(ToNativePath(test.InPackage("support"))); },
     {"step: A file or folder of that name already exists"},
     {"Night Sky.sc_", "Setup.lst"},
     {Support("index.htm")},
     GenerationStep::ContentCopy},
    {"ManifestPlaceTaken",
     [](GenerationRunTest& test) {
         fs::create_directory(ToNativePath(test.InPackage("Package.manifest")));
     },
     {"step: The package manifest"},
     {"Night Sky.sc_", Support("index.htm")},
     {},
     GenerationStep::Dependencies},
};

INSTANTIATE_TEST_SUITE_P(Steps, GenerationRunFailureTest, ::testing::ValuesIn(kFailureCases),
                         [](const auto& info) { return std::string(info.param.name); });

// What the support folder holds after a run: every file by name, with the start of its content.
struct SupportCase {
    const char* name;
    std::string screenSaverName;
    std::vector<std::pair<std::string, std::string>> contentFiles;  // name and content
    std::map<std::string, std::string> support;
};

void PrintTo(const SupportCase& supportCase, std::ostream* out) {
    *out << supportCase.name;
}

class GenerationRunSupportTest : public GenerationRunTest,
                                 public ::testing::WithParamInterface<SupportCase> {};

TEST_P(GenerationRunSupportTest, HoldsTheContentFilesAndOneSettingsFile) {
    const SupportCase& supportCase = GetParam();
    answers.name = supportCase.screenSaverName;
    answers.contentFiles.clear();
    for (const auto& [sName, sContent] : supportCase.contentFiles) {
        WriteTextFile(JoinPath(work / "content", sName), sContent);
        answers.contentFiles.push_back({JoinPath(work / "content", sName), false});
    }
    Run();

    EXPECT_TRUE(reporter.reports.empty()) << reporter.reports.front();
    std::map<std::string, std::string> support;
    for (const fs::directory_entry& entry :
         fs::directory_iterator(ToNativePath(InPackage("support")))) {
        const std::string sName = FromNativePath(entry.path().filename());
        const std::string sContent = ReadTextFile(FromNativePath(entry.path()));
        const auto expected = supportCase.support.find(sName);
        support[sName] = expected == supportCase.support.end()
                             ? sContent
                             : sContent.substr(0, expected->second.size());
    }
    EXPECT_EQ(support, supportCase.support);
}

const std::string kLongestName = std::string(246, 'N') + " Sky";  // 250 characters, as page 1 takes

const SupportCase kSupportCases[] = {
    // The settings file's temporary file once took this name and destroyed the file.
    {"ContentFileNamedLikeATemporaryFile",
     "Night Sky",
     {{"Night Sky.ini.partial", "the author's own"}, {"index.htm", "page"}},
     {{"Night Sky.ini.partial", "the author's own"},
      {"index.htm", "page"},
      {"Night Sky.ini", "[RunTime]\r\n"}}},
    // "<name>.ini.partial" passed the 255 characters a name can have, and the file was lost.
    {"LongestName", kLongestName, {}, {{kLongestName + ".ini", "[RunTime]\r\n"}}},
    // On Windows the two are one file: the entries go into the author's.
    {"SettingsFileInOtherLetters",
     "Night Sky",
     {{"night sky.ini", "; the author's\r\n"}},
     {{"night sky.ini", "; the author's\r\n[RunTime]\r\n"}}},
};

INSTANTIATE_TEST_SUITE_P(Names, GenerationRunSupportTest, ::testing::ValuesIn(kSupportCases),
                         [](const auto& info) { return std::string(info.param.name); });

#ifndef _WIN32

// The destination check refuses a folder with links; should one be there all the same, no
// write of the run follows it out of the package.
TEST_F(GenerationRunTest, NoWriteFollowsALinkOutOfThePackage) {
    WriteTextFile(work / "outside.lst", "not the package's");
    fs::create_symlink(ToNativePath(work / "outside.lst"), ToNativePath(InPackage("Setup.lst")));
    fs::create_symlink(ToNativePath(work / "outside.sc_"),
                       ToNativePath(InPackage("Night Sky.sc_")));

    Run();

    EXPECT_EQ(ReadTextFile(work / "outside.lst"), "not the package's");
    EXPECT_FALSE(Exists(work / "outside.sc_"));
    ASSERT_EQ(reporter.reports.size(), 3u);
    EXPECT_NE(reporter.reports[0].find("The target is a symbolic link"), std::string::npos)
        << reporter.reports[0];
    EXPECT_EQ(reporter.reports[1], "kit: Setup.sss -> Setup.lst");
    EXPECT_NE(reporter.reports[2].find("The target is a symbolic link"), std::string::npos)
        << reporter.reports[2];
}

#endif

}  // namespace
}  // namespace glimforge::test
