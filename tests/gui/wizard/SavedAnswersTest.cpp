/*
 * Tests the round trip between the wizard and answers files, and checks that a headless build
 * matches the window's build. `SetUp` writes a two-entry dependency catalogue and its files before
 * opening the wizard, and `FillEveryPage` sets an answer on each page and ends on page 7. The
 * tests save, reopen and save again, and cover a cancelled save, an unwritable path, files that
 * are refused, and the way opened answers are judged. The locale test builds once through Finish
 * and once through `RunWithoutWindow` from the saved file, then compares both package trees byte
 * for byte.
 */
#include <QCheckBox>
#include <QListWidget>

#include <filesystem>
#include <map>
#include <sstream>

#include "core/answers/AnswersFields.h"
#include "core/answers/AnswersFileWriter.h"
#include "core/content/DependencyCatalogue.h"
#include "core/headless/HeadlessBuild.h"
#include "core/platform/NativePath.h"
#include "gui/seams/DecimalSeparator.h"
#include "support/LocaleScope.h"
#include "support/WizardFixture.h"

namespace glimforge::test {
namespace {

namespace fs = std::filesystem;

// The files below the folder by their paths inside it, with their bytes.
std::map<std::string, std::string> FilesBelow(const std::string& sFolder) {
    // Keys are paths relative to the folder, so two packages built in different places compare
    // equal when their contents match.
    std::map<std::string, std::string> files;
    const fs::path folder = ToNativePath(sFolder);
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(folder)) {
        files[FromNativePath(fs::relative(entry.path(), folder))] =
            entry.is_regular_file() ? ReadTextFile(FromNativePath(entry.path())) : "(folder)";
    }
    return files;
}

class SavedAnswersTest : public WizardFixture {
protected:
    void SetUp() override {
        WizardFixture::SetUp();
        // Two catalogue rows in CSV form with CRLF line ends, each naming an executable that is
        // written into `dependencies` below.
        WriteTextFile(
            DependencyCataloguePath(appFolder.Path()),
            "\"Video\",\"1\",\"x\",\"video.exe\"\r\n\"charts\",\"2\",\"y\",\"charts.exe\"\r\n");
        WriteTextFile(JoinPath(appFolder / "dependencies", "video.exe"), "video");
        WriteTextFile(JoinPath(appFolder / "dependencies", "charts.exe"), "charts");
        OpenWizard();
    }

    // Answers every page, marks the control for registration, and stops on page 7.
    void FillEveryPage() {
        SetText("txtName", " Night Sky ");
        GoToPage(Page::Dependencies);
        Find<QListWidget>("lstDependencies")->item(0)->setCheckState(Qt::Checked);  // charts
        GoToPage(Page::Content);
        QStringList contentFiles;
        for (const char* sName : {"index.htm", "clock.ocx", "moon.png"}) {
            const std::string sPath = JoinPath(workFolder / "content", sName);
            WriteTextFile(sPath, std::string("content of ") + sName);
            contentFiles << QString::fromStdString(sPath);
        }
        AddContentFiles(contentFiles);
        // Row 1 is `clock.ocx`, the second file added. The saved file's `contentFiles[1]` is
        // checked for the ActiveX mark later.
        Find<QListWidget>("lstFiles")->setCurrentRow(1);
        // The details window is modal, so its handling is registered before `cmdFileDetails` is
        // clicked.
        seams.modalWindows.Expect([](QDialog& details) {
            details.findChild<QCheckBox*>("chkActiveX")->click();
            details.close();
        });
        Click("cmdFileDetails");
        GoToPage(Page::Screens);
        SetText("cboStartup", "index.htm");
        SetText("cboAbout", " about page ");
        // The width has a unit and the height a decimal part, so the settings file shows both the
        // plain number and the locale's separator.
        SetText("txtAboutWidth", "400 px");
        SetText("txtAboutHeight", "12.5");
        SetText("cboHelp", "http://example.com/help");
        GoToPage(Page::Closing);
        Find<QCheckBox>("chkCloseOnKeyPress")->click();
        GoToPage(Page::Finish);
    }

    void SaveAnswers(const std::string& sPath) {
        // The seam is told which path to return before the click, since the save dialog opens
        // during it.
        seams.fileDialogs.ChooseSaveFile(QString::fromStdString(sPath));
        Click("cmdSaveAnswers");
    }

    const std::string answersFile = workFolder / "Night Sky.json";
};

TEST_F(SavedAnswersTest, SavedAnswersReopenIntoTheSameControls) {
    FillEveryPage();
    SaveAnswers(answersFile);
    ASSERT_EQ(seams.fileDialogs.SaveRequests().size(), 1u);
    EXPECT_EQ(seams.fileDialogs.SaveRequests()[0][1], "Night Sky.json");  // the suggested name
    const AnswersJson saved = AnswersJson::parse(ReadTextFile(answersFile));
    EXPECT_EQ(saved["contentFiles"][1]["registerAsActiveX"], true);

    OpenWizard();
    // The answers are opened in a freshly opened wizard, so the controls can only hold what the
    // file gave them.
    wizard->OpenAnswers(answersFile);

    EXPECT_EQ(CurrentPage(), Page::Name);
    EXPECT_EQ(Text("txtName"), " Night Sky ");
    // `packageDirectory` comes from the fixture, so the destination survives the round trip
    // unchanged.
    EXPECT_EQ(Text("txtSetupDest"), QString::fromStdString(packageDirectory));
    EXPECT_EQ(Find<QListWidget>("lstDependencies")->item(0)->checkState(), Qt::Checked);
    EXPECT_EQ(Find<QListWidget>("lstFiles")->count(), 3);
    EXPECT_EQ(Text("cboAbout"), " about page ");
    EXPECT_EQ(Text("txtAboutHeight"), "12.5");
    EXPECT_FALSE(Find<QCheckBox>("chkCloseOnKeyPress")->isChecked());
    // Saved again, every answer and mark is as it was.
    const std::string sSavedAgain = workFolder / "again.json";
    GoToPage(Page::Finish);
    SaveAnswers(sSavedAgain);
    // If the second save matches the first byte for byte, no answer or mark was lost when
    // reopening.
    EXPECT_EQ(ReadTextFile(sSavedAgain), ReadTextFile(answersFile));
}

TEST_F(SavedAnswersTest, CancelledSaveWritesNothingAndSaysNothing) {
    GoToPage(Page::Finish);
    SaveAnswers("");  // no file chosen: the dialog was cancelled
    EXPECT_EQ(seams.fileDialogs.SaveRequests().size(), 1u);
    // The dialog was still asked for a name, but no file was written.
    EXPECT_FALSE(Exists(answersFile));
}

TEST_F(SavedAnswersTest, AnswersThatCannotBeWrittenAreToldInAMessageBox) {
    GoToPage(Page::Finish);
    // The `missing` folder is never created, so the write fails and an error box is expected.
    const std::string sPath = JoinPath(workFolder / "missing", "answers.json");
    seams.messageBoxes.Expect({MessageId::AnswersNotSaved, MessageIcon::Error});
    SaveAnswers(sPath);
}

TEST_F(SavedAnswersTest, RefusedAnswersFileIsToldAndFillsNothing) {
    // Only a name is given, so the file is refused and no control takes its value.
    WriteTextFile(answersFile, "{\"formatVersion\": 1, \"name\": \"Night Sky\"}");
    seams.messageBoxes.Expect({MessageId::AnswersRefused, MessageIcon::Warning});

    wizard->OpenAnswers(answersFile);

    EXPECT_EQ(CurrentPage(), Page::Name);
    EXPECT_EQ(Text("txtName"), "");
}

// An answers file the reader refuses is told by the window as by --build.
TEST_F(SavedAnswersTest, AnswersTheReaderRefusesAreToldByName) {
    // The file name that is not UTF-8 is tried only off Windows, where a path may hold such bytes.
    const std::pair<std::string, std::string> files[] = {
        {workFolder / "huge.json", "{\"formatVersion\": 1e400}"},
#ifndef _WIN32
        {workFolder / "not-utf8-\xFF.json", "{}"},  // once called missing: its bytes were lost
#endif
    };
    for (const auto& [sPath, sText] : files) {
        WriteTextFile(sPath, sText);
        seams.messageBoxes.Expect({MessageId::AnswersRefused, MessageIcon::Warning});
        wizard->OpenAnswers(sPath);
        // The text of the most recent box must give the real reason, not that the file does not
        // exist.
        const QString sShown = seams.messageBoxes.Shown().back().message.text;
        EXPECT_FALSE(sShown.contains("does not exist")) << sShown.toStdString();
        EXPECT_TRUE(sShown.contains("cannot be read") || sShown.contains("not UTF-8"))
            << sShown.toStdString();
    }
}

// An answers file is judged by the pages' checks as --check judges it, the destination's
// aside: page 2 asks its questions when the author leaves it, and the folder may hold the
// package built from these answers before.
TEST_F(SavedAnswersTest, PagesJudgeAnOpenedAnswersFileButTheDestinationWaitsForPageTwo) {
    PackageAnswers answers;
    answers.name = "Night Sky";
    // The folder is not empty, yet the first open is accepted, because the destination is only
    // judged when page 2 is left.
    answers.packageDirectory = workFolder.Path();  // holds this very answers file
    answers.screens.startup = "http://example.com/night-sky/";
    WriteAnswersFile(answersFile, answers);
    wizard->OpenAnswers(answersFile);
    EXPECT_EQ(Text("txtName"), "Night Sky");

    // A name the name check refuses makes the second open fail, and `txtName` keeps the earlier
    // answer.
    answers.name = "Sky";
    WriteAnswersFile(answersFile, answers);
    seams.messageBoxes.Expect({MessageId::AnswersRefused, MessageIcon::Warning,
                               MessageButtons::Ok, QStringLiteral("Glimforge"),
                               QStringLiteral("gives \"name\" an answer the wizard refuses")});
    wizard->OpenAnswers(answersFile);
    EXPECT_EQ(Text("txtName"), "Night Sky");
}

// The decimal separator matters here: both ways take it from the user's locale. One the
// settings file cannot hold (Arabic) gives way to a full stop in both.
struct LocaleCase {
    const char* name;
    QLocale locale;
    const char* aboutHeight;
};

void PrintTo(const LocaleCase& localeCase, std::ostream* out) {
    *out << localeCase.name;
}

class SavedAnswersLocaleTest : public SavedAnswersTest,
                               public ::testing::WithParamInterface<LocaleCase> {};

TEST_P(SavedAnswersLocaleTest, HeadlessBuildWritesThePackageFinishWrites) {
    // The locale is set for the whole test and restored when `scope` goes out of scope.
    const LocaleScope scope(GetParam().locale);
    FillEveryPage();
    SaveAnswers(answersFile);
    // The completion window is closed as soon as it opens, so Finish can return.
    seams.modalWindows.Expect([](QDialog& complete) { complete.close(); });
    Click("cmdGenSetup");

    const std::string sHeadlessPackage = workFolder / "headless";
    std::ostringstream out;
    std::ostringstream err;
    const ProgramRequest request =
        ReadProgramArguments({"--build", answersFile, "--dest", sHeadlessPackage});
    // The window's decimal separator is passed in, so the headless build writes numbers the same
    // way the window did.
    EXPECT_EQ(RunWithoutWindow(request, {appFolder.Path(), DecimalSeparator()}, out, err),
              kExitBuilt)
        << err.str();

    const std::map<std::string, std::string> windowed = FilesBelow(packageDirectory);
    EXPECT_EQ(FilesBelow(sHeadlessPackage), windowed);
    // host, kit, support/, its 4, dependencies/, its 2, and the manifest of them all
    EXPECT_EQ(windowed.size(), 1u + 9u + 1u + 4u + 1u + 2u + 1u);
    EXPECT_EQ(windowed.count("Package.manifest"), 1u);
    const std::string sSettings = windowed.at(JoinPath("support", "Night Sky.ini"));
    // `AboutWidth` keeps only the number from "400 px", and `AboutHeight` uses the row's
    // separator.
    EXPECT_NE(sSettings.find(std::string("AboutWidth=400\r\nAboutHeight=") +
                             GetParam().aboutHeight + "\r\n"),
              std::string::npos)
        << sSettings;
}

// German expects a comma. Arabic expects a full stop, as the comment above the struct explains.
const LocaleCase kLocaleCases[] = {
    {"German", QLocale(QLocale::German, QLocale::Germany), "12,5"},
    {"Arabic", QLocale(QLocale::Arabic, QLocale::SaudiArabia), "12.5"},
};

INSTANTIATE_TEST_SUITE_P(Locales, SavedAnswersLocaleTest, ::testing::ValuesIn(kLocaleCases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace glimforge::test
