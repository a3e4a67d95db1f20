#include <gtest/gtest.h>

#include <QFile>
#include <QTest>

#include "gui/seams/QtBrowser.h"
#include "support/ScriptedSeams.h"
#include "support/TempFolder.h"

namespace glimforge::test {
namespace {

struct LauncherCase {
    const char* name;
    int iExitCode;  // of the desktop's launcher
    bool bToldNotShown;
};

void PrintTo(const LauncherCase& row, std::ostream* out) {
    *out << row.name;
}

class QtBrowserTest : public ::testing::TestWithParam<LauncherCase> {};

// The desktop's launcher starts, then finds no browser and says so by its exit code alone:
// the author is told instead of nothing. A launcher that did its work is not doubted.
TEST_P(QtBrowserTest, ALauncherThatFindsNoBrowserIsToldAsThePageNotShown) {
#ifdef Q_OS_WIN
    GTEST_SKIP() << "Windows opens a document through the system, which answers at once";
#else
    const TempFolder folder;
    const std::string sLauncher = folder / "xdg-open";
    WriteTextFile(sLauncher, "#!/bin/sh\nprintf '%s' \"$1\" > \"" + folder / "opened" +
                                 "\"\nexit " + std::to_string(GetParam().iExitCode) + "\n");
    QFile::setPermissions(QString::fromStdString(sLauncher),
                          QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    const QByteArray path = qgetenv("PATH");
    qputenv("PATH", QByteArray::fromStdString(folder.Path()));

    ScriptedMessageBoxes boxes;
    if (GetParam().bToldNotShown) {
        boxes.Expect({MessageId::DocumentNotShown, MessageIcon::Warning, MessageButtons::Ok,
                      QStringLiteral("Glimforge"),
                      QStringLiteral("The page \"/help/help htm\" could not be shown")});
    }
    QtBrowser browser(boxes);
    browser.OpenDocument("/help/help htm");
    qputenv("PATH", path);

    QTRY_VERIFY(Exists(folder / "opened"));
    EXPECT_EQ(ReadTextFile(folder / "opened"), "/help/help htm");
    if (GetParam().bToldNotShown) {
        QTRY_VERIFY(boxes.AllShown());
    } else {
        QTest::qWait(300);  // for an exit that would be told; none is
    }
#endif
}

const LauncherCase kLaunchers[] = {
    {"NoBrowserFound", 3, true},
    {"ActionFailed", 4, true},
    {"Shown", 0, false},
};

INSTANTIATE_TEST_SUITE_P(Launchers, QtBrowserTest, ::testing::ValuesIn(kLaunchers),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace glimforge::test
