/*
 * Tests CopyDependencies, fed the catalogue records that FindTickedRecords finds for a list of
 * ticked names. The fixture builds an app folder holding a three-record catalogue and one
 * dependency file per record, and creates an empty package directory in a separate work folder.
 * Copy joins the two through a PackageLayout. The tests then check the files copied into the
 * package's dependencies folder and the package catalogue written beside them. A parameterised
 * table covers the failures that end the step; each row must leave nothing behind that is unlisted
 * and nothing outside the package.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>

#include "core/content/DependencyCatalogue.h"
#include "core/generator/DependencyCopy.h"
#include "core/platform/Failure.h"
#include "core/platform/NativePath.h"
#include "support/AppFolderFixture.h"
#include "support/DependencyCatalogueReading.h"

namespace glimforge::test {
namespace {

namespace fs = std::filesystem;

// The catalogue mixes quoted and bare fields. The Charts line has blanks around "2" and
// "charts.exe" and a quoted comma in field 3; the expected output shows these trimmed, kept and
// requoted as "Charts","2","bars, pies","charts.exe".
const char* const kCatalogue =
    "\"Sound Pack\",\"1.0\",\"Extra sounds\",\"sound.exe\"\r\n"
    "Charts, 2 ,\"bars, pies\", charts.exe\r\n"
    "\"Video Player\",\"3.0\",\"Clips\",\"video.exe\"\r\n";

class DependencyCopyTest : public ::testing::Test {
public:  // the failure table prepares the fixture from outside
    // The package directory exists but is empty, so the dependencies folder appears only if the
    // copy makes it.
    DependencyCopyTest() {
        fs::create_directories(ToNativePath(packageDirectory));
        WriteCatalogue(kCatalogue);
        for (const char* sFile : {"sound.exe", "charts.exe", "video.exe"}) {
            WriteTextFile(InAppDependencies(sFile), std::string("file ") + sFile);
        }
    }

    void WriteCatalogue(const std::string& sText) {
        WriteTextFile(DependencyCataloguePath(appFolder.Path()), sText);
    }
    std::string InAppDependencies(const std::string& sName) const {
        return JoinPath(appFolder / "dependencies", sName);
    }
    // packageDirectory already ends in a separator, so plain concatenation yields the package's
    // dependencies folder.
    std::string InPackageDependencies(const std::string& sName) const {
        return JoinPath(packageDirectory + "dependencies", sName);
    }
    // Names are looked up in the catalogue the layout points at, so a catalogue rewritten by a
    // test takes effect on the next Copy.
    void Copy(const std::vector<std::string>& ticked) {
        const PackageLayout layout(appFolder.Path(), packageDirectory, "Night Sky");
        CopyDependencies(FindTickedRecords(ticked, layout.DependencyCatalogue()), layout);
    }

    // Reading the package catalogue back and expecting no failure also checks that the written
    // file parses.
    std::vector<DependencyRecord> PackageCatalogueRecords() const {
        const CatalogueContent content =
            ReadWholeCatalogue(InPackageDependencies("dependencies.txt"));
        EXPECT_EQ(content.failure, "");
        return content.records;
    }

    AppFolderFixture appFolder;
    TempFolder work;
    const std::string packageDirectory = WithTrailingSeparator(work / "package");
};

// The package catalogue follows the ticked order, Video Player then Charts, not the app
// catalogue's order.
TEST_F(DependencyCopyTest, TickedDependenciesAreCopiedAndListedInListOrder) {
    Copy({"Video Player", "Charts"});

    EXPECT_EQ(ReadTextFile(InPackageDependencies("video.exe")), "file video.exe");
    EXPECT_EQ(ReadTextFile(InPackageDependencies("charts.exe")), "file charts.exe");
    EXPECT_FALSE(Exists(InPackageDependencies("sound.exe")));
    EXPECT_EQ(ReadTextFile(InPackageDependencies("dependencies.txt")),
              "\"Video Player\",\"3.0\",\"Clips\",\"video.exe\"\r\n"
              "\"Charts\",\"2\",\"bars, pies\",\"charts.exe\"\r\n");
    const std::vector<DependencyRecord> expected = {{"Video Player", "3.0", "Clips", "video.exe"},
                                                    {"Charts", "2", "bars, pies", "charts.exe"}};
    EXPECT_EQ(PackageCatalogueRecords(), expected);
}

TEST_F(DependencyCopyTest, NothingTickedMakesNoFolder) {
    // With nothing ticked, not even an empty dependencies folder may be made.
    Copy({});
    EXPECT_TRUE(fs::is_empty(ToNativePath(packageDirectory)));
}

// Names match regardless of letter case, so "Charts" and "CHARTS" both find the first record, not
// the second.
TEST_F(DependencyCopyTest, EitherOfTwoEqualNamesCopiesTheFirstRecord) {
    WriteCatalogue("Charts,1,first,charts.exe\r\nCHARTS,2,second,video.exe\r\n");
    for (const char* sTicked : {"Charts", "CHARTS"}) {
        // Each round removes the previous round's dependencies folder, since an existing one is
        // refused.
        fs::remove_all(ToNativePath(packageDirectory + "dependencies"));
        Copy({sTicked});
        EXPECT_TRUE(Exists(InPackageDependencies("charts.exe"))) << sTicked;
        EXPECT_FALSE(Exists(InPackageDependencies("video.exe"))) << sTicked;
        EXPECT_EQ(PackageCatalogueRecords(),
                  (std::vector<DependencyRecord>{{"Charts", "1", "first", "charts.exe"}}));
    }
}

// A name the catalogue lost since start-up is passed over; the next record starts the package
// catalogue.
TEST_F(DependencyCopyTest, VanishedNameIsPassedOverSilently) {
    Copy({"Gone", "Sound Pack"});
    EXPECT_EQ(PackageCatalogueRecords(),
              (std::vector<DependencyRecord>{{"Sound Pack", "1.0", "Extra sounds", "sound.exe"}}));
}

// A line that is not a record ends the catalogue where page 3 ends it; the names before it
// are copied as the window offers them.
TEST_F(DependencyCopyTest, NamesBeforeALineThatIsNoRecordAreCopied) {
    WriteCatalogue("Sound Pack,1,x,sound.exe\r\nbroken line\r\nCharts,2,y,charts.exe\r\n");
    // Only the name before the broken line is ticked; ticking Charts, which lies beyond it, is a
    // failure row in the table below.
    Copy({"Sound Pack"});
    EXPECT_EQ(PackageCatalogueRecords(),
              (std::vector<DependencyRecord>{{"Sound Pack", "1", "x", "sound.exe"}}));
}

// A failure part way keeps the dependencies copied before it listed with their files.
TEST_F(DependencyCopyTest, RecordsBeforeAFailureStayListed) {
    // Removing the second ticked file makes the copy throw after Sound Pack; Video Player, ticked
    // third, is never reached.
    fs::remove(ToNativePath(InAppDependencies("charts.exe")));
    EXPECT_THROW(Copy({"Sound Pack", "Charts", "Video Player"}), Failure);
    EXPECT_EQ(PackageCatalogueRecords(),
              (std::vector<DependencyRecord>{{"Sound Pack", "1.0", "Extra sounds", "sound.exe"}}));
    EXPECT_TRUE(Exists(InPackageDependencies("sound.exe")));
    EXPECT_FALSE(Exists(InPackageDependencies("video.exe")));
}

// The first failure ends the step; nothing is written outside the package, and no
// record is listed for a dependency that was refused.
struct CopyFailureCase {
    const char* name;
    // Runs on the fixture before Copy to set up the failing condition.
    std::function<void(DependencyCopyTest&)> prepare;
    std::vector<std::string> ticked;
    const char* description;  // part of the failure's description
};

void PrintTo(const CopyFailureCase& failure, std::ostream* out) {
    *out << failure.name;
}

// Derives from the fixture so each row's prepare can reach its public members.
class DependencyCopyFailureTest : public DependencyCopyTest,
                                  public ::testing::WithParamInterface<CopyFailureCase> {};

// The text is captured by value because the lambda is stored in a static table and outlives this
// call.
std::function<void(DependencyCopyTest&)> Catalogue(const std::string& sText) {
    return [sText](DependencyCopyTest& test) { test.WriteCatalogue(sText); };
}

// Shared by the four rows whose field 4 reaches into a folder or names a drive.
const char* const kOutsideName =
    "Field 4 must name a file beside the catalogue, without a folder or drive.";

// In every row the first ticked name already fails, so the step should leave neither a copied file
// nor a catalogue.
const CopyFailureCase kCopyFailures[] = {
    {"DependenciesFolderAlreadyThere",
     [](DependencyCopyTest& test) {
         fs::create_directory(ToNativePath(test.packageDirectory + "dependencies"));
     },
     {"Sound Pack"},
     "A file or folder of that name already exists"},
    {"DependencyFileMissing",
     [](DependencyCopyTest& test) {
         fs::remove(ToNativePath(test.InAppDependencies("sound.exe")));
     },
     {"Sound Pack", "Charts"},
     "cannot be copied: it does not exist"},
    {"CatalogueGoneSinceStartUp",
     [](DependencyCopyTest& test) {
         fs::remove(ToNativePath(DependencyCataloguePath(test.appFolder.Path())));
     },
     {"Charts"},
     "was not found"},
    {"ParentFolderInFileName",
     Catalogue("Up,1,x,../setupkit/Glimvane.sss\r\n"),
     {"Up"},
     kOutsideName},
    {"BackslashParentInFileName",
     Catalogue("Up,1,x,..\\setupkit\\Glimvane.sss\r\n"),
     {"Up"},
     kOutsideName},
    {"DotDotAsFileName", Catalogue("Up,1,x,..\r\n"), {"Up"}, kOutsideName},
    {"DriveInFileName", Catalogue("Drive,1,x,C:sound.exe\r\n"), {"Drive"}, kOutsideName},
    {"CatalogueItselfAsFileName",
     Catalogue("Self,1,x,Dependencies.TXT\r\n"),
     {"Self"},
     "is the name of the catalogue itself"},
    // The record is checked before its file is copied.
    {"DoubleQuoteInAValue",
     Catalogue("Odd,say \"hi\",x,sound.exe\r\n"),
     {"Odd"},
     "holds a double quote"},
    {"NameBeyondALineThatIsNoRecord",
     Catalogue("Sound Pack,1,x,sound.exe\r\nbroken\r\nCharts,2,y,charts.exe\r\n"),
     {"Charts"},
     "Line 2 of the dependency catalogue"},
};

TEST_P(DependencyCopyFailureTest, EndsTheStep) {
    const CopyFailureCase& failure = GetParam();
    // Preparation must come after construction, since the fixture's constructor writes the
    // catalogue and files a row may change.
    failure.prepare(*this);
    try {
        Copy(failure.ticked);
        // Reaching this line means Copy returned without throwing, which counts as a test failure.
        ADD_FAILURE() << "no failure";
    } catch (const Failure& thrown) {
        EXPECT_NE(thrown.Description().find(failure.description), std::string::npos)
            << thrown.Description();
    }
    // The dependencies folder may exist, for example when made by prepare, but must hold nothing.
    if (Exists(packageDirectory + "dependencies")) {
        EXPECT_TRUE(fs::is_empty(ToNativePath(packageDirectory + "dependencies")))
            << "a file whose record is not listed";
    }
    // The work folder must contain only the package, so a name like ../setupkit/... cannot have
    // created anything beside it.
    for (const fs::directory_entry& entry : fs::directory_iterator(ToNativePath(work.Path()))) {
        EXPECT_EQ(entry.path().filename(), "package") << "written outside the package";
    }
}

INSTANTIATE_TEST_SUITE_P(Failures, DependencyCopyFailureTest, ::testing::ValuesIn(kCopyFailures),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace glimforge::test
