/*
 * Starts the Qt application, builds the wizard over the Qt seams and shows it, and opens the
 * answers file when a name is given. It then runs the event loop until the wizard closes.
 */
#include "gui/wizard/RunWizard.h"

#include <QApplication>

#include "gui/seams/QtSeams.h"
#include "gui/wizard/frmSetup.h"

namespace glimforge {

int RunWizard(int& argc, char* argv[], const std::string& sApplicationFolder,
              const std::string& sAnswersFile) {
    QApplication application(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Glimforge"));
    QtSeams seams;
    frmSetup wizard(seams.Get(), sApplicationFolder);
    wizard.show();
    if (!sAnswersFile.empty()) {
        wizard.OpenAnswers(sAnswersFile);
    }
    // The event loop's exit code is the program's.
    return QApplication::exec();
}

}  // namespace glimforge
