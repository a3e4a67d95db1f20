/*
 * Checks PlanPackage, the list made ahead of a build of every file the package will hold, with its
 * planned size and whether the build writes into it or copies it from page 4's content list.
 * PackageFixture gives each case a small application folder with a three-line dependency catalogue
 * and one installer per line, and Shown turns the plan into short "place bytes marks" strings so
 * that a whole plan compares as a single vector. The table test sets up one variation per row on a
 * fresh fixture. Further tests cover the content part of the plan and names that must give no plan
 * at all.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>

#include "core/content/DependencyCatalogue.h"
#include "core/generator/PackagePlan.h"
#include "core/platform/Failure.h"
#include "core/platform/NativePath.h"
#include "support/AppFolderFixture.h"

namespace glimforge::test {
namespace {

namespace fs = std::filesystem;

// What the package of the answers holds, against a small application folder: the kit
// templates hold their own names, and the catalogue lists three dependencies.
class PackageFixture {
public:
    // Each installer holds "file " plus its own name, so sound.exe is 14 bytes and charts.exe is
    // 15, which are the sizes the rows expect. The Charts line leaves its fields unquoted, but one
    // field holds a comma inside quotes.
    PackageFixture() {
        answers.name = "Night Sky";
        answers.packageDirectory = WithTrailingSeparator(work / "package");
        WriteCatalogue(
            "\"Sound Pack\",\"1.0\",\"Extra sounds\",\"sound.exe\"\r\n"
            "Charts,2,\"bars, pies\",charts.exe\r\n"
            "\"Video Player\",\"3.0\",\"Clips\",\"video.exe\"\r\n");
        for (const char* sFile : {"sound.exe", "charts.exe", "video.exe"}) {
            WriteTextFile(JoinPath(appFolder / "dependencies", sFile),
                          std::string("file ") + sFile);
        }
    }

    // This writes over the catalogue the constructor wrote, so a row can replace all three lines.
    void WriteCatalogue(const std::string& sText) {
        WriteTextFile(DependencyCataloguePath(appFolder.Path()), sText);
    }
    // Removing a file from the application folder shows how the plan treats a template or
    // installer that is not there.
    void RemoveFromAppFolder(const std::string& sFolder, const std::string& sName) {
        fs::remove(ToNativePath(JoinPath(appFolder / sFolder, sName)));
    }
    // Content is written under work/site, outside the package, and listed unmarked in the order of
    // the calls.
    void List(const std::string& sName, const std::string& sContent) {
        const std::string sPath = JoinPath(work / "site", sName);
        WriteTextFile(sPath, sContent);
        answers.contentFiles.push_back({sPath, false});
    }

    // Each file as "place bytes", its place in the package with "/" between folders, and
    // "written" where the build writes into it, "content" for a file of page 4.
    std::vector<std::string> Shown() const {
        std::vector<std::string> shown;
        for (const PackageFile& file : PlanPackage(answers, appFolder.Path()).Files()) {
            // Cutting off the length of packageDirectory depends on every planned path starting
            // with it. Because of the trailing separator, "<package>\support\index.htm" becomes
            // "support\index.htm" with no separator in front.
            std::string sPlace = file.path.substr(answers.packageDirectory.size());
            std::replace(sPlace.begin(), sPlace.end(), '\\', '/');
            // This gives strings such as "support/night sky.INI 16 written content" or
            // "dependencies/charts.exe 15".
            shown.push_back(sPlace + " " + std::to_string(file.bytes) +
                            (file.bWritten ? " written" : "") + (file.bContent ? " content" : ""));
        }
        return shown;
    }

    AppFolderFixture appFolder;
    TempFolder work;
    PackageAnswers answers;
};

// A template's size in the fixture: "template <name>" and a line end.
std::string TemplateBytes(const std::string& sTemplate) {
    // For Glimvane.sss this is 9 + 12 + 2 = 23 bytes.
    return std::to_string(std::string("template " + sTemplate + "\r\n").size());
}

// The host and the setup kit, each template there, the setup list among them.
std::vector<std::string> Kit() {
    // The host is named after answers.name, with the extension .sc_, but is copied from
    // Glimvane.sss. Only Setup.lst is marked written among these, since the setup list step writes
    // into it after the copy.
    return {"Night Sky.sc_ " + TemplateBytes("Glimvane.sss"),
            "AsycFilt.dl_ " + TemplateBytes("AsycFilt.sss"),
            "MSVBVM50.dl_ " + TemplateBytes("MSVBVM50.sss"),
            "Setup.exe " + TemplateBytes("Setup.xxx"),
            "Setup.lst " + TemplateBytes("Setup.sss") + " written",
            "Setup1.ex_ " + TemplateBytes("Setup1.xxx"),
            "St5unst.ex_ " + TemplateBytes("St5unst.xxx"),
            "VB5StKit.dl_ " + TemplateBytes("VB5StKit.sss"),
            "glimvane.dl_ " + TemplateBytes("GlimvaneRuntime.sss"),
            "qmkinetx.oc_ " + TemplateBytes("qmkinetx.sss")};
}

std::vector<std::string> KitAnd(std::vector<std::string> more) {
    std::vector<std::string> files = Kit();
    files.insert(files.end(), more.begin(), more.end());
    return files;
}

// With no content file of its name, the settings file is planned at 0 bytes and marked written.
const std::string kSettings = "support/Night Sky.ini 0 written";

struct PackagePlanCase {
    const char* name;
    std::function<void(PackageFixture&)> arrange;
    std::vector<std::string> files;  // as Shown() gives them, in the build's order
};

// Each row gets its own fixture, so files removed or catalogues rewritten in one row never reach
// the next.
TEST(PackagePlanTest, EveryFileTheBuildMakesOnceWithItsBytes) {
    const PackagePlanCase rows[] = {
        {"the kit and the settings file", [](PackageFixture&) {}, KitAnd({kSettings})},
        {"content files in the support folder",
         [](PackageFixture& test) {
             test.List("index.htm", "<p>Night</p>");
             test.List("moon.png", std::string(1000, 'm'));
         },
         KitAnd({"support/index.htm 12 content", "support/moon.png 1000 content", kSettings})},
        {"a content file of the settings file's name in other letters is that file",
         [](PackageFixture& test) {
             // "[Extra]\r\nKey=1\r\n" is 7 + 2 + 5 + 2 = 16 bytes. Because the name matches the
             // settings file in other letters, this entry keeps its own name and size, carries
             // both marks, stays at its place in the list, and no separate settings row follows.
             test.List("night sky.INI", "[Extra]\r\nKey=1\r\n");
             test.List("moon.png", "png");
         },
         KitAnd({"support/night sky.INI 16 written content", "support/moon.png 3 content"})},
        {"a missing template is left out, and the setup list starts empty",
         [](PackageFixture& test) {
             // Without Glimvane.sss the host drops out. Without Setup.sss the setup list is still
             // planned, at 0 bytes, and moves down after the remaining templates.
             test.RemoveFromAppFolder("setupkit", "Glimvane.sss");
             test.RemoveFromAppFolder("setupkit", "Setup.sss");
         },
         {"AsycFilt.dl_ " + TemplateBytes("AsycFilt.sss"),
          "MSVBVM50.dl_ " + TemplateBytes("MSVBVM50.sss"),
          "Setup.exe " + TemplateBytes("Setup.xxx"), "Setup1.ex_ " + TemplateBytes("Setup1.xxx"),
          "St5unst.ex_ " + TemplateBytes("St5unst.xxx"),
          "VB5StKit.dl_ " + TemplateBytes("VB5StKit.sss"),
          "glimvane.dl_ " + TemplateBytes("GlimvaneRuntime.sss"),
          "qmkinetx.oc_ " + TemplateBytes("qmkinetx.sss"), "Setup.lst 0 written", kSettings}},
        {"ticked dependencies in list order, and the catalogue of their lines",
         [](PackageFixture& test) {
             // "Gone" is not in the catalogue and is skipped. The planned catalogue size is that
             // of the kept lines with every field quoted, so the unquoted Charts line grows when
             // it is rewritten.
             test.answers.dependencies = {"Charts", "Gone", "Sound Pack"};
         },
         KitAnd({kSettings, "dependencies/charts.exe 15", "dependencies/sound.exe 14",
                 "dependencies/dependencies.txt " +
                     std::to_string(std::string("\"Charts\",\"2\",\"bars, pies\",\"charts.exe\"\r\n"
                                                "\"Sound Pack\",\"1.0\",\"Extra sounds\","
                                                "\"sound.exe\"\r\n")
                                        .size())})},
        {"two dependencies of one file are one file, listed twice",
         [](PackageFixture& test) {
             // Both lines name charts.exe, so it is planned once, while the catalogue keeps both
             // lines in the ticked order.
             test.WriteCatalogue("Charts,2,x,charts.exe\r\nBars,1,y,charts.exe\r\n");
             test.answers.dependencies = {"Bars", "Charts"};
         },
         KitAnd({kSettings, "dependencies/charts.exe 15",
                 "dependencies/dependencies.txt " +
                     std::to_string(std::string("\"Bars\",\"1\",\"y\",\"charts.exe\"\r\n"
                                                "\"Charts\",\"2\",\"x\",\"charts.exe\"\r\n")
                                        .size())})},
        {"what the dependency step cannot copy is left out, and with it the catalogue",
         [](PackageFixture& test) {
             // Each ticked line fails in its own way: a removed installer, the catalogue's own
             // name in other letters, a path with a parent part, and quotes inside an unquoted
             // field. Nothing of them is planned, and with no dependency left there is no
             // dependencies.txt either.
             test.WriteCatalogue(
                 "Video,1,x,video.exe\r\nSelf,1,x,Dependencies.TXT\r\nUp,1,x,..\\x.exe\r\n"
                 "Odd,say \"hi\",x,sound.exe\r\n");
             test.RemoveFromAppFolder("dependencies", "video.exe");
             test.answers.dependencies = {"Odd", "Self", "Up", "Video"};
         },
         KitAnd({kSettings})},
    };
    for (const PackagePlanCase& row : rows) {
        // The row's name is attached to any mismatch reported inside the loop.
        SCOPED_TRACE(row.name);
        PackageFixture test;
        row.arrange(test);
        EXPECT_EQ(test.Shown(), row.files);
    }
}

// The content copy takes its files and its byte total from the plan: each listed file in list
// order with its source, one that cannot be read without a size and with the reason, and the
// marked ones as the setup list's ActiveX entries.
TEST(PackagePlanTest, ContentFilesInListOrderWithTheirSizesAndMarks) {
    PackageFixture test;
    test.List("index.htm", "<p>Night</p>");
    test.List("gone.png", "png");
    test.List("clock.ocx", std::string(100, 'c'));
    test.answers.contentFiles[2].registerAsActiveX = true;
    // The file is removed after it has been listed, so the plan meets a path that is listed but
    // cannot be read.
    fs::remove(ToNativePath(test.answers.contentFiles[1].path));

    const PackagePlan plan = PlanPackage(test.answers, test.appFolder.Path());

    ASSERT_EQ(plan.contentFiles.size(), 3u);
    for (size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(plan.contentFiles[i].source, test.answers.contentFiles[i].path);
    }
    EXPECT_EQ(plan.contentFiles[0].bytes, 12u);
    EXPECT_FALSE(plan.contentFiles[1].bytes.has_value());
    EXPECT_FALSE(plan.contentFiles[1].unreadable.empty());
    // Only known sizes are added: 12 + 100 = 112. The unreadable file adds nothing.
    EXPECT_EQ(plan.ContentBytes(), 112u);
    // The ActiveX list holds the marked file's name without its folder.
    EXPECT_EQ(plan.activeXControls, std::vector<std::string>{"clock.ocx"});
}

// A name that would lead out of the package directory forms no place in it: there is no plan,
// and so nothing is written.
TEST(PackagePlanTest, ANameWithAFolderPartHasNoPlan) {
    // A forward slash splits a name as a backslash does. ADD_FAILURE lets the loop go on to the
    // next name.
    for (const char* sName : {"../Escaped", "..\\Escaped", "a/b/c"}) {
        PackageFixture test;
        test.answers.name = sName;
        try {
            PlanPackage(test.answers, test.appFolder.Path());
            ADD_FAILURE() << "planned: " << sName;
        } catch (const Failure& failure) {
            EXPECT_NE(failure.Description().find("cannot be a file name in the package"),
                      std::string::npos)
                << failure.Description();
        }
    }
}

}  // namespace
}  // namespace glimforge::test
