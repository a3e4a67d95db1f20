/*
 * Starts the built program as a child process with every display variable removed and checks that
 * `--build` still works. One test builds the shipped example into a temporary folder and looks for
 * the last step's output and the settings file. The other checks that answers which are refused,
 * including a number too large to read, end with exit code 2 and a reason on standard error.
 */
#include <gtest/gtest.h>
#include <QProcess>

#include "core/platform/NativePath.h"
#include "support/TempFolder.h"

namespace glimforge::test {
namespace {

// The program itself, started where no display is to be had.
class ProgramWithoutDisplayTest : public ::testing::Test {
protected:
    int Run(const QStringList& arguments) {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        // Removing these variables means neither an X11 nor a Wayland display can be found, and no
        // Qt platform plugin is forced on the program.
        for (const char* sName : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"}) {
            environment.remove(QString::fromLatin1(sName));
        }
        program.setProcessEnvironment(environment);
        program.start(QStringLiteral(GLIMFORGE_PROGRAM), arguments);
        // The timeout is 60000 ms. A hang fails here instead of blocking the test run.
        EXPECT_TRUE(program.waitForFinished(60000));
        // A normal exit means the program did not crash, so the exit code that is returned is
        // meaningful.
        EXPECT_EQ(program.exitStatus(), QProcess::NormalExit);
        return program.exitCode();
    }

    QProcess program;
    TempFolder work;
    // `GLIMFORGE_EXAMPLES` and `GLIMFORGE_PROGRAM` are string macros pasted in at build time.
    const QString answersFile = QStringLiteral(GLIMFORGE_EXAMPLES "/night-sky.answers.json");
};

TEST_F(ProgramWithoutDisplayTest, BuildsTheExampleFromItsAnswers) {
    const std::string sPackage = work / "Night Sky";
    // If the exit code is wrong, the program's standard error is printed with the failure.
    EXPECT_EQ(Run({"--build", answersFile, "--dest", QString::fromStdString(sPackage)}), 0)
        << program.readAllStandardError().toStdString();
    // "Step 6 of 6" shows that the build reached its final step.
    EXPECT_TRUE(program.readAllStandardOutput().contains("Step 6 of 6: Copying the dependencies"));
    EXPECT_TRUE(Exists(JoinPath(JoinPath(sPackage, "support"), "Night Sky.ini")));
}

TEST_F(ProgramWithoutDisplayTest, RefusedAnswersEndWithExitCodeTwo) {
    EXPECT_EQ(Run({"--build", answersFile}), 2);  // the example names no destination
    EXPECT_TRUE(program.readAllStandardError().contains("gives no destination"));

    // A number beyond a double once ended the program with an uncaught exception.
    const std::string sHuge = work / "huge.json";
    // 1e400 is larger than the largest double, so the value cannot be held when it is read.
    WriteTextFile(sHuge, "{\"formatVersion\": 1e400}");
    EXPECT_EQ(Run({"--build", QString::fromStdString(sHuge), "--dest",
                   QString::fromStdString(work / "out")}),
              2);
    // The same exit code 2 shows the overflow is reported as a refusal with a reason, not as an
    // uncaught exception.
    EXPECT_TRUE(program.readAllStandardError().contains("holds a value that cannot be read"));
}

}  // namespace
}  // namespace glimforge::test
