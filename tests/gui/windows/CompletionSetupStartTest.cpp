#include <QTest>
#include <gtest/gtest.h>

#include "core/platform/NativePath.h"
#include "gui/seams/QtProcessStarter.h"
#include "support/TempFolder.h"

namespace glimforge::test {
namespace {

// The real process starter, over programs in a folder whose path holds blanks.
class CompletionSetupStartTest : public ::testing::Test {
protected:
    void SetUp() override { std::filesystem::create_directories(ToNativePath(ProgramFolder())); }

    std::string ProgramFolder() const { return folder / "My Screen Savers"; }
    QString ProgramPath(const std::string& sName) const {
        return QString::fromStdString(JoinPath(ProgramFolder(), sName));
    }

    TempFolder folder;
    QtProcessStarter starter;
};

TEST_F(CompletionSetupStartTest, AMissingProgramIsNamed) {
    const QString sSetupExe = ProgramPath("Setup.exe");
    QString sFailure;
    EXPECT_FALSE(starter.StartProgram(sSetupExe, sFailure));
    EXPECT_EQ(sFailure, "The file \"" + sSetupExe + "\" does not exist.");
}

#ifndef Q_OS_WIN

// A file that passes for a Windows program by its name.
QString WriteSetupExe(const QString& sPath) {
    WriteTextFile(sPath.toStdString(), "MZ");
    return sPath;
}

// Sets the program search path for one test.
class SearchPath {
public:
    explicit SearchPath(const std::string& sPath) : m_previous(qgetenv("PATH")) {
        qputenv("PATH", QByteArray::fromStdString(sPath));
    }
    ~SearchPath() { qputenv("PATH", m_previous); }

private:
    QByteArray m_previous;
};

// A shell script that writes its first argument, or its own name without one, to the record file.
void WriteRecordingScript(const std::string& sPath, const std::string& sRecordFile) {
    // Written aside and then moved, so that the record appears whole.
    WriteTextFile(sPath, "#!/bin/sh\nprintf '%s' \"${1:-$0}\" > '" + sRecordFile + ".part' && mv '" +
                             sRecordFile + ".part' '" + sRecordFile + "'\n");
    std::filesystem::permissions(ToNativePath(sPath), std::filesystem::perms::owner_all);
}

// What the started script recorded, once it has run.
std::string Recorded(const std::string& sRecordFile) {
    for (int i = 0; i < 200 && !Exists(sRecordFile); ++i) {
        QTest::qWait(50);
    }
    return Exists(sRecordFile) ? ReadTextFile(sRecordFile) : std::string("(nothing was recorded)");
}

TEST_F(CompletionSetupStartTest, AWindowsProgramRunsUnderWineWithItsWholePath) {
    const std::string sWineFolder = folder / "wine";
    std::filesystem::create_directories(ToNativePath(sWineFolder));
    WriteRecordingScript(JoinPath(sWineFolder, "wine"), folder / "record.txt");
    const QString sSetupExe = WriteSetupExe(ProgramPath("Setup.exe"));
    const SearchPath path(sWineFolder + ":" + qgetenv("PATH").toStdString());  // found before any real Wine

    QString sFailure;
    EXPECT_TRUE(starter.StartProgram(sSetupExe, sFailure)) << sFailure.toStdString();
    EXPECT_EQ(Recorded(folder / "record.txt"), sSetupExe.toStdString());
}

TEST_F(CompletionSetupStartTest, WithoutWineTheFailureSaysWhatToInstall) {
    const QString sSetupExe = WriteSetupExe(ProgramPath("Setup.exe"));
    const SearchPath path(folder / "nothing here");

    QString sFailure;
    EXPECT_FALSE(starter.StartProgram(sSetupExe, sFailure));
    EXPECT_EQ(sFailure, "\"" + sSetupExe +
                            "\" is a Windows program, and Wine, which runs Windows programs on this system, is not "
                            "installed. Install Wine (the Debian package \"wine\") to try it here, or try the "
                            "package on Windows.");
}

TEST_F(CompletionSetupStartTest, AProgramOfThisSystemStartsByItsOwnPath) {
    const QString sScript = ProgramPath("try setup.sh");
    WriteRecordingScript(sScript.toStdString(), folder / "record.txt");

    QString sFailure;
    EXPECT_TRUE(starter.StartProgram(sScript, sFailure)) << sFailure.toStdString();
    EXPECT_EQ(Recorded(folder / "record.txt"), sScript.toStdString());
}

TEST_F(CompletionSetupStartTest, AFileTheSystemCannotRunIsRefusedWithTheReason) {
    const QString sNotAProgram = ProgramPath("readme.txt");
    WriteTextFile(sNotAProgram.toStdString(), "not a program");

    QString sFailure;
    EXPECT_FALSE(starter.StartProgram(sNotAProgram, sFailure));
    EXPECT_TRUE(sFailure.startsWith("The system refused to start \"" + sNotAProgram + "\": ")) << sFailure.toStdString();
}

#endif

}  // namespace
}  // namespace glimforge::test
