#include <QApplication>
#include <iostream>

#include "core/headless/HeadlessBuild.h"
#include "core/platform/ExecutableFolder.h"
#include "core/platform/ParentConsole.h"
#include "core/platform/ProgramArguments.h"
#include "core/platform/Terminal.h"
#include "gui/seams/DecimalSeparator.h"
#include "gui/seams/QtSeams.h"
#include "gui/wizard/frmSetup.h"

int main(int argc, char* argv[]) {
    const glimforge::ProgramRequest request = glimforge::ReadProgramArguments(glimforge::ProgramArguments(argc, argv));
    const std::string sApplicationFolder = glimforge::ExecutableFolder();
    if (request.mode != glimforge::ProgramMode::Wizard) {
        // No application object: a build from answers runs where there is no display.
        glimforge::UseParentConsole();
        return glimforge::RunWithoutWindow(
            request,
            {sApplicationFolder, glimforge::DecimalSeparator(), glimforge::IsOutputTerminal()},
            std::cout, std::cerr);
    }
    QApplication application(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Glimforge"));
    glimforge::QtSeams seams;
    glimforge::frmSetup wizard(seams.Get(), sApplicationFolder);
    wizard.show();
    if (!request.answersFile.empty()) {
        wizard.OpenAnswers(QString::fromStdString(request.answersFile));
    }
    return QApplication::exec();
}
