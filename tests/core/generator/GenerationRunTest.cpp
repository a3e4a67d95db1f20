#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <functional>

#include "core/generator/GenerationRun.h"
#include "core/platform/NativePath.h"
#include "support/AppFolderFixture.h"

namespace glimforge::test {
namespace {

namespace fs = std::filesystem;

// The reports of a run, in order, each as "step: <description>" or "kit: <source> -> <target>";
// apart from them, the steps as they started.
class RecordingReporter : public FailureReporter {
public:
    void StepStarting(GenerationStep step) override { steps.push_back(step); }
    void Progress(const CopyProgress& shown) override {
        progress.push_back(shown);
        EXPECT_EQ(shown.step, steps.back()) << "progress of a step that has not begun";
    }
    void StepFailed(const std::string& sDescription) override { reports.push_back("step: " + sDescription); }
    void SetupKitCopyFailed(const std::string&, const std::string& sSource, const std::string& sTarget) override {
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

    void Run() { CreateSetupFiles(answers, {appFolder.Path(), ".", reporter}); }

    std::string InPackage(const std::string& sRelative) const { return answers.packageDirectory + sRelative; }
    std::string InSupport(const std::string& sName) const { return JoinPath(InPackage("support"), sName); }

    AppFolderFixture appFolder;
    TempFolder work;
    PackageAnswers answers;
    RecordingReporter reporter;
};

TEST_F(GenerationRunTest, GoodRunWritesTheWholeLayout) {
    Run();

    EXPECT_TRUE(reporter.reports.empty());
    const std::vector<GenerationStep> inOrder = {
        GenerationStep::HostCopy,    GenerationStep::SetupKitCopy, GenerationStep::SetupList,
        GenerationStep::ContentCopy, GenerationStep::Settings,     GenerationStep::Dependencies};
    EXPECT_EQ(reporter.steps, inOrder);
    EXPECT_EQ(ReadTextFile(InPackage("Night Sky.sc_")), ReadTextFile(appFolder.SetupKitFile("Glimvane.sss")));
    for (size_t i = 0; i < kPackagedKit.size(); ++i) {
        const std::string sTemplate = ReadTextFile(appFolder.SetupKitFile(kSetupKitTemplates[i + 1]));
        const std::string sPackaged = ReadTextFile(InPackage(kPackagedKit[i]));
        // The setup list is its template with the screen saver's entries added.
        EXPECT_EQ(kPackagedKit[i] == "Setup.lst" ? sPackaged.substr(0, sTemplate.size()) : sPackaged, sTemplate)
            << kPackagedKit[i];
    }
    for (const ContentFile& file : answers.contentFiles) {
        EXPECT_EQ(ReadTextFile(InSupport(FromNativePath(ToNativePath(file.path).filename()))), ReadTextFile(file.path));
    }
}

TEST_F(GenerationRunTest, EmptyContentListStillMakesTheSupportFolder) {
    answers.contentFiles.clear();
    Run();
    EXPECT_TRUE(reporter.reports.empty());
    EXPECT_TRUE(fs::is_directory(ToNativePath(InPackage("support"))));
}

struct ProgressCase {
    const char* name;
    int iDeleted;                            // the content file deleted after listing; -1: none
    std::vector<std::uintmax_t> bytesAfter;  // bytes copied after 0, 1, ... files, as far as the copy gets
    std::uintmax_t bytesTotal;
};

void PrintTo(const ProgressCase& row, std::ostream* out) {
    *out << row.name;
}

class GenerationRunProgressTest : public GenerationRunTest, public ::testing::WithParamInterface<ProgressCase> {};

// The content copy tells its count of files before the first file and after each one; the
// bytes, once their sizes are read beside the copy, always, and in the last count surely. A
// file gone since it was listed counts no bytes, and the count ends where it fails.
TEST_P(GenerationRunProgressTest, ContentCopyCountsFilesAndBytes) {
    const std::string sizes[] = {std::string(100, 'a'), std::string(2000, 'b'), std::string(30, 'c')};
    for (size_t i = 0; i < answers.contentFiles.size(); ++i) {
        WriteTextFile(answers.contentFiles[i].path, sizes[i]);
    }
    if (GetParam().iDeleted >= 0) {
        fs::remove(ToNativePath(answers.contentFiles[static_cast<size_t>(GetParam().iDeleted)].path));
    }
    Run();

    const std::vector<std::uintmax_t>& bytesAfter = GetParam().bytesAfter;
    ASSERT_EQ(reporter.progress.size(), bytesAfter.size());
    bool bCounted = false;
    for (size_t i = 0; i < reporter.progress.size(); ++i) {
        const CopyProgress& shown = reporter.progress[i];
        SCOPED_TRACE(i);
        EXPECT_EQ(shown.filesDone, i);
        EXPECT_EQ(shown.filesTotal, 3u);
        EXPECT_TRUE(shown.bytesCounted || !bCounted) << "the bytes went uncounted again";
        bCounted = shown.bytesCounted;
        EXPECT_EQ(shown.bytesDone, bCounted ? bytesAfter[i] : 0);
        EXPECT_EQ(shown.bytesTotal, bCounted ? GetParam().bytesTotal : 0);
    }
    if (reporter.progress.back().filesDone == 3) {
        EXPECT_TRUE(reporter.progress.back().bytesCounted) << "the last count has no bytes";
    }
}

const ProgressCase kProgressCases[] = {
    {"EveryFileCopied", -1, {0, 100, 2100, 2130}, 2130},
    {"SecondFileGone", 1, {0, 100}, 130},
};

INSTANTIATE_TEST_SUITE_P(Counts, GenerationRunProgressTest, ::testing::ValuesIn(kProgressCases),
                         [](const auto& info) { return std::string(info.param.name); });

// Each failing step is reported once and the run goes on with the next step.
struct FailureCase {
    const char* name;
    std::function<void(GenerationRunTest&)> prepare;
    std::vector<std::string> reports;  // each the start of a report
    std::vector<std::string> present;  // entries of the package (support/ for content)
    std::vector<std::string> absent;
};

void PrintTo(const FailureCase& failure, std::ostream* out) {
    *out << failure.name;
}

class GenerationRunFailureTest : public GenerationRunTest, public ::testing::WithParamInterface<FailureCase> {};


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
}

std::string Support(const char* sName) {
    return JoinPath("support", sName);
}

const FailureCase kFailureCases[] = {
    {"MissingHostTemplate",
     [](GenerationRunTest& test) { fs::remove(ToNativePath(test.appFolder.SetupKitFile("Glimvane.sss"))); },
     {"step: File not found: \""},
     {"AsycFilt.dl_", "glimvane.dl_", "qmkinetx.oc_", Support("index.htm")},
     {"Night Sky.sc_"}},
    {"MissingFirstKitTemplate",
     [](GenerationRunTest& test) { fs::remove(ToNativePath(test.appFolder.SetupKitFile("AsycFilt.sss"))); },
     {"kit: AsycFilt.sss -> AsycFilt.dl_"},
     {"Night Sky.sc_", "Setup.lst", Support("chime.wav")},  // the setup list holds only its own entries
     {"AsycFilt.dl_", "MSVBVM50.dl_", "Setup.exe", "qmkinetx.oc_"}},
    {"MissingKitTemplateInTheMiddle",
     [](GenerationRunTest& test) { fs::remove(ToNativePath(test.appFolder.SetupKitFile("St5unst.xxx"))); },
     {"kit: St5unst.xxx -> St5unst.ex_"},
     {"AsycFilt.dl_", "MSVBVM50.dl_", "Setup.exe", "Setup.lst", "Setup1.ex_"},
     {"St5unst.ex_", "VB5StKit.dl_", "glimvane.dl_", "qmkinetx.oc_"}},
    {"ContentFileDeletedAfterListing",
     [](GenerationRunTest& test) { fs::remove(ToNativePath(test.answers.contentFiles[1].path)); },
     {"step: File not found: \""},
     {Support("index.htm")},
     {Support("stars.gif"), Support("chime.wav")}},
    {"SupportFolderAlreadyThere",
     [](GenerationRunTest& test) { fs::create_directory(ToNativePath(test.InPackage("support"))); },
     {"step: A file or folder of that name already exists"},
     {"Night Sky.sc_", "Setup.lst"},
     {Support("index.htm")}},
};

INSTANTIATE_TEST_SUITE_P(Steps, GenerationRunFailureTest, ::testing::ValuesIn(kFailureCases),
                         [](const auto& info) { return std::string(info.param.name); });

// A name that leads out of the package directory is refused where it would form a path.
TEST_F(GenerationRunTest, NameWithAFolderPartWritesNothingOutsideThePackage) {
    for (const std::string& sName : {std::string("../Escaped"), std::string("..\\Escaped"), std::string("a/b/c")}) {
        answers.name = sName;
        reporter.reports.clear();
        Run();
        ASSERT_FALSE(reporter.reports.empty()) << sName;
        EXPECT_NE(reporter.reports.front().find("cannot be a file name in the package"), std::string::npos);
        EXPECT_FALSE(Exists(work / "Escaped.sc_")) << sName;
        fs::remove_all(ToNativePath(InPackage("support")));
    }
    for (const fs::directory_entry& entry : fs::directory_iterator(ToNativePath(work.Path()))) {
        const std::string sName = FromNativePath(entry.path().filename());
        EXPECT_TRUE(sName == "package" || sName == "content") << "written outside the package: " << sName;
    }
}

}  // namespace
}  // namespace glimforge::test
