/*
 * Tests the dependencies page, whose check-box list the wizard fills when it opens from the
 * dependency catalogue in the application folder. A parameterised suite writes or removes the
 * catalogue before OpenWizard. It then checks the listed names, their unchecked boxes and the
 * single unreadable-catalogue box. Another test feeds answers that tick a record after a bad line.
 * A last fixture ticks every entry and runs Finish to see what reaches the package's dependencies
 * folder.
 */
#include <QListWidget>

#include <filesystem>
#include <optional>

#include "core/answers/AnswersFileWriter.h"
#include "core/content/DependencyCatalogue.h"
#include "core/platform/NativePath.h"
#include "support/WizardFixture.h"

namespace glimforge::test {
namespace {

namespace fs = std::filesystem;

class DependenciesPageTest : public WizardFixture {
protected:
    // The catalogue's location comes from the application folder, so each test writes it before
    // OpenWizard reads it.
    std::string CataloguePath() const { return DependencyCataloguePath(appFolder.Path()); }
    void WriteCatalogue(const std::string& sText) { WriteTextFile(CataloguePath(), sText); }

    QListWidget* List() const { return Find<QListWidget>("lstDependencies"); }

    QStringList ListedNames() const {
        QStringList names;
        for (int i = 0; i < List()->count(); ++i) {
            names << List()->item(i)->text();
        }
        return names;
    }
};

struct LoadCase {
    const char* name;
    std::optional<std::string> catalogue;  // none: no catalogue at all
    QStringList listed;
    const char* message;  // part of the one message box; "" for none
};

// Lets gtest print a failing case by its name.
void PrintTo(const LoadCase& load, std::ostream* out) {
    *out << load.name;
}

class DependenciesLoadTest : public DependenciesPageTest,
                             public ::testing::WithParamInterface<LoadCase> {};

const LoadCase kLoadCases[] = {
    {"SortedWithoutRegardToCase",
     "gamma,1,x,g.exe\r\nZebra,1,x,z.exe\r\nBeta,1,x,b.exe\r\n\xC9"
     "clair,1,x,e.exe\r\nalpha,1,x,a.exe\r\n"
     "Alpha,2,y,a2.exe\r\n",
     {"alpha", "Alpha", "Beta",
      QString::fromUtf8("\xC3\x89"
                        "clair"),
      "gamma", "Zebra"},
     ""},
    {"EmptyCatalogue", "", {}, ""},
    {"RecordCutShortKeepsTheEntriesBefore",
     "beta,1,x,b.exe\r\nalpha,1,x,a.exe\r\ncharts,1",
     {"alpha", "beta"},
     "Line 3 of the dependency catalogue"},
    {"MissingCatalogue", std::nullopt, {}, "was not found"},
};

TEST_P(DependenciesLoadTest, FillsTheListWithCheckBoxes) {
    const LoadCase& load = GetParam();
    if (load.catalogue) {
        WriteCatalogue(*load.catalogue);
    } else {
        fs::remove(ToNativePath(CataloguePath()));
    }
    // An empty message means no box is expected at all.
    if (*load.message) {
        seams.messageBoxes.Expect(
            {MessageId::CatalogueUnreadable});  // OK, no icon, the application title
    }
    OpenWizard();

    // A bad or missing catalogue still lets the wizard open on its first page.
    EXPECT_EQ(CurrentPage(), Page::Name);
    EXPECT_EQ(ListedNames(), load.listed);
    for (int i = 0; i < List()->count(); ++i) {
        EXPECT_TRUE(List()->item(i)->flags() & Qt::ItemIsUserCheckable);
        EXPECT_EQ(List()->item(i)->checkState(), Qt::Unchecked);
    }
    if (*load.message) {
        ASSERT_EQ(seams.messageBoxes.Shown().size(), 1u);
        // Only the catalogue's path is checked in the box's text.
        EXPECT_TRUE(seams.messageBoxes.Shown()[0].message.text.contains(
            QString::fromStdString(CataloguePath())));
    }
}

// Each case's name becomes its test's name.
INSTANTIATE_TEST_SUITE_P(Catalogues, DependenciesLoadTest, ::testing::ValuesIn(kLoadCases),
                         [](const auto& info) { return std::string(info.param.name); });

// An answers file that ticks a record after the line the window could not read is refused
// with the line, not as a dependency the catalogue does not offer.
TEST_F(DependenciesPageTest, AnswersTickingARecordAfterABadLineAreToldItWasNotRead) {
    WriteCatalogue("beta,1,x,b.exe\r\nbroken line\r\nalpha,1,x,a.exe\r\n");
    seams.messageBoxes.Expect({MessageId::CatalogueUnreadable});
    OpenWizard();
    PackageAnswers answers;
    answers.name = "Night Sky";
    answers.dependencies = {"alpha"};
    answers.screens.startup = "http://example.com/";
    const std::string sAnswers = workFolder / "answers.json";
    WriteAnswersFile(sAnswers, answers);
    // The refusal comes after the unreadable-catalogue box shown at opening, hence the use of
    // Shown().back() below.
    seams.messageBoxes.Expect({MessageId::AnswersRefused, MessageIcon::Warning});

    wizard->OpenAnswers(sAnswers);

    const QString sShown = seams.messageBoxes.Shown().back().message.text;
    EXPECT_TRUE(sShown.contains("could not be read whole")) << sShown.toStdString();
    EXPECT_TRUE(sShown.contains("The records after line 2 were not read.")) << sShown.toStdString();
}

class DependenciesFinishTest : public DependenciesPageTest {
protected:
    void SetUp() override {
        DependenciesPageTest::SetUp();
        // The fields are quoted, with Video before charts. Both files exist in the application's
        // dependencies folder so that Finish can copy them.
        WriteCatalogue(
            "\"Video\",\"1\",\"x\",\"video.exe\"\r\n\"charts\",\"2\",\"y\",\"charts.exe\"\r\n");
        WriteTextFile(JoinPath(appFolder / "dependencies", "video.exe"), "video");
        WriteTextFile(JoinPath(appFolder / "dependencies", "charts.exe"), "charts");
        OpenWizard();
    }

    void TickAllAndFinish() {
        GoToPage(Page::Dependencies);
        for (int i = 0; i < List()->count(); ++i) {
            List()->item(i)->setCheckState(Qt::Checked);
        }
        GoToPage(Page::Finish);
        // Closes the completion window Finish shows, so that the click returns.
        seams.modalWindows.Expect([](QDialog& complete) { complete.close(); });
        Click("cmdGenSetup");
    }

    std::string InPackageDependencies(const std::string& sName) const {
        return JoinPath(packageDirectory + "dependencies", sName);
    }
};

// The list sorts charts before Video without regard to case. dependencies.txt keeps that order
// rather than the catalogue's, and copies each ticked record's line as written, quotes included.
TEST_F(DependenciesFinishTest, TickedEntriesReachThePackageInListOrder) {
    TickAllAndFinish();
    EXPECT_EQ(ReadTextFile(InPackageDependencies("charts.exe")), "charts");
    EXPECT_EQ(ReadTextFile(InPackageDependencies("video.exe")), "video");
    EXPECT_EQ(ReadTextFile(InPackageDependencies("dependencies.txt")),
              "\"charts\",\"2\",\"y\",\"charts.exe\"\r\n\"Video\",\"1\",\"x\",\"video.exe\"\r\n");
}

}  // namespace
}  // namespace glimforge::test
