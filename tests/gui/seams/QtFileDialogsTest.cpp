#include <gtest/gtest.h>

#include <QApplication>
#include <QFileDialog>
#include <QHeaderView>
#include <QSettings>
#include <QStandardPaths>
#include <QTimer>
#include <QTreeView>

#include "gui/seams/QtFileDialogs.h"
#include "support/TempFolder.h"

namespace glimforge::test {
namespace {

// Settings of the user's scope go to the folder while the object lives.
class SettingsFolder {
public:
    explicit SettingsFolder(const std::string& sFolder) {
        SetPath(QString::fromStdString(sFolder));
    }
    ~SettingsFolder() {
        SetPath(QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation));
    }

private:
    static void SetPath(const QString& sFolder) {
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, sFolder);
        QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, sFolder);
    }
};

// Qt's own dialog, as it shows where the system offers none: the Size, Type and Date of a
// file take their whole width ("36.…KiB" was cut), and the dialog is then cancelled.
TEST(QtFileDialogsTest, DetailColumnsShowTheirWholeTexts) {
    TempFolder folder;
    // Qt's dialog keeps its column widths in the settings every Qt program shares: here they
    // are the test's own, and start empty.
    TempFolder settings;
    SettingsFolder settingsScope(settings.Path());
    WriteTextFile(folder / "a page whose name is long.htm", std::string(37000, 'x'));
    std::vector<std::string> cut;
    bool bLooked = false;
    int iTicks = 0;
    QTimer looking;
    QObject::connect(&looking, &QTimer::timeout, [&] {
        auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        if (!dialog) {
            return;
        }
        if (iTicks++ == 0) {
            dialog->setDirectory(QString::fromStdString(folder.Path()));
            return;
        }
        auto* details = dialog->findChild<QTreeView*>();
        bLooked = details && details->model()->rowCount(details->rootIndex()) == 1;
        cut.clear();
        const QAbstractItemView* view = details;  // where the width its cells want is public
        for (int iColumn = 1; bLooked && iColumn < details->header()->count(); ++iColumn) {
            if (details->header()->sectionSize(iColumn) < view->sizeHintForColumn(iColumn)) {
                cut.push_back(
                    details->model()->headerData(iColumn, Qt::Horizontal).toString().toStdString());
            }
        }
        // The folder is read on a thread of its own, and the columns follow what it brings.
        if ((!bLooked || !cut.empty()) && iTicks < 500) {  // ten seconds
            return;
        }
        dialog->reject();
    });
    looking.start(20);

    QtFileDialogs dialogs;
    EXPECT_TRUE(
        dialogs.OpenFiles(nullptr, QStringLiteral("Add File"), QStringLiteral("All Files (*)"))
            .isEmpty());
    ASSERT_TRUE(bLooked) << "the dialog never listed the folder";
    EXPECT_TRUE(cut.empty()) << "cut: " << cut.front();
}

}  // namespace
}  // namespace glimforge::test
