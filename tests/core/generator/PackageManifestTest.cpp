/*
 * Checks the package manifest in two ways: the exact text ManifestText makes from a list of
 * entries, and whether a fully built package's manifest agrees with the files that are really on
 * disk. The fixture lists four content files and ticks one dependency that has its installer
 * present. Build then plans the package, runs CreateSetupFiles with a reporter that turns any
 * reported failure into a test failure, and reads Package.manifest back. One test walks the built
 * folder on its own to rebuild the entries. The other builds twice into different folders and
 * compares the two texts.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "core/content/DependencyCatalogue.h"
#include "core/generator/GenerationRun.h"
#include "core/generator/PackageManifest.h"
#include "core/platform/NativePath.h"
#include "core/platform/Sha256.h"
#include "support/AppFolderFixture.h"

namespace glimforge::test {
namespace {

namespace fs = std::filesystem;

// Names are ordered by their bytes, not in the order given and not with letter case folded.
// "Setup.exe" comes before "dependencies\..." because 'S' (0x53) is lower than 'd' (0x64). For the
// same reason "support\Index2.htm" comes before "support\index.htm".
TEST(ManifestTextTest, ListsFilesInTheByteOrderOfTheirNames) {
    const std::string sHash(64, 'a');
    const std::string sText = ManifestText({{"support\\index.htm", 12, sHash},
                                            {"Setup.exe", 161193, sHash},
                                            {"dependencies\\dependencies.txt", 0, sHash},
                                            {"support\\Index2.htm", 3, sHash}});
    // After the header line, each entry is written as "digest size name", ending in CR LF, with
    // the size in decimal and the backslashes of the name kept.
    EXPECT_EQ(sText, "Glimforge package manifest 1\r\n" + sHash + " 161193 Setup.exe\r\n" + sHash +
                         " 0 dependencies\\dependencies.txt\r\n" + sHash +
                         " 3 support\\Index2.htm\r\n" + sHash + " 12 support\\index.htm\r\n");
}

// Any failed step or failed kit copy becomes a test failure that carries its description, so a
// build cannot pass while a step has quietly gone wrong.
class FailingReporter : public GenerationReporter {
public:
    void StepStarting(GenerationStep) override {}
    void StepFailed(GenerationStep, const std::string& sDescription) override {
        ADD_FAILURE() << sDescription;
    }
    void SetupKitCopyFailed(const std::string& sDescription, const std::string&,
                            const std::string&) override {
        ADD_FAILURE() << sDescription;
    }
};

class PackageManifestTest : public ::testing::Test {
public:
    PackageManifestTest() {
        // The last takes the settings file's place, which the settings step writes over.
        for (const char* sName : {"index.htm", "crème brûlée.htm", "chime.wav", "Night Sky.ini"}) {
            // The name with letters beyond ASCII goes through JoinPath and the native path
            // conversion like the others, so the manifest must carry it unchanged.
            const std::string sPath = JoinPath(work / "content", sName);
            WriteTextFile(sPath, std::string("content of ") + sName);
            answers.contentFiles.push_back({sPath, false});
        }
        // The catalogue's one line names sound.exe as its installer, and the next line puts that
        // file in the application's dependencies folder so the dependency step has something to
        // copy.
        WriteTextFile(DependencyCataloguePath(appFolder.Path()),
                      "\"Sound Pack\",\"1.0\",\"Extra sounds\",\"sound.exe\"\r\n");
        WriteTextFile(JoinPath(appFolder / "dependencies", "sound.exe"), "installer");
        answers.name = "Night Sky";
        answers.dependencies = {"Sound Pack"};
    }

    // Builds the package into the folder and answers its manifest.
    std::string Build(const std::string& sFolder) {
        // The directory is kept with a trailing separator, and the planned file paths begin with
        // it.
        answers.packageDirectory = WithTrailingSeparator(sFolder);
        fs::create_directories(ToNativePath(sFolder));
        FailingReporter reporter;
        CreateSetupFiles(answers, PlanPackage(answers, appFolder.Path()), {".", reporter});
        return ReadTextFile(JoinPath(sFolder, "Package.manifest"));
    }

    AppFolderFixture appFolder;
    TempFolder work;
    PackageAnswers answers;
};

std::string Sha256Of(const std::string& sBytes) {
    Sha256 hash;
    hash.Add(sBytes.data(), sBytes.size());
    return hash.HexDigest();
}

// Every file the package holds, found by walking it, with its size and digest.
TEST_F(PackageManifestTest, ListsEveryFileOfThePackage) {
    const std::string sPackage = work / "package";
    const std::string sManifest = Build(sPackage);

    std::vector<ManifestEntry> found;
    for (const auto& entry : fs::recursive_directory_iterator(ToNativePath(sPackage))) {
        // Folders are skipped, and so is the manifest itself, because it does not list itself.
        if (!entry.is_regular_file() || entry.path().filename() == "Package.manifest") {
            continue;
        }
        // The relative name gets backslashes between folders on every platform, which is how the
        // manifest writes names.
        std::string sName = FromNativePath(fs::relative(entry.path(), ToNativePath(sPackage)));
        std::replace(sName.begin(), sName.end(), kPathSeparator, '\\');
        const std::string sBytes = ReadTextFile(FromNativePath(entry.path()));
        found.push_back({sName, sBytes.size(), Sha256Of(sBytes)});
    }
    // The sum is 16 files. The 4 listed content files become 3 content files plus the settings
    // file written over the fourth. The 2 dependency files are sound.exe and dependencies.txt.
    EXPECT_EQ(found.size(), 1u + 9u + 3u + 1u + 2u)
        << "host, kit, content, settings (over a content file), dependencies";
    // ManifestText sorts the entries itself, so the order of the directory walk does not matter.
    EXPECT_EQ(sManifest, ManifestText(found));
}

// The window's Finish and --build run the same steps: the same answers give the same bytes,
// wherever the package is written.
TEST_F(PackageManifestTest, SameAnswersGiveTheSameManifest) {
    const std::string sFirst = Build(work / "first");
    EXPECT_FALSE(sFirst.empty());
    // The second package sits one folder deeper. The manifest holds only names relative to the
    // package, so the bytes must match the first build's.
    EXPECT_EQ(Build(JoinPath(work / "second", "package")), sFirst);
}

}  // namespace
}  // namespace glimforge::test
