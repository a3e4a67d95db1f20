#include <QApplication>
#include <iostream>

#include "headless/HeadlessBuild.h"
#include "platform/DecimalSeparator.h"
#include "platform/ExecutableFolder.h"
#include "platform/ParentConsole.h"
#include "platform/ProgramArguments.h"
#include "platform/QtSeams.h"
#include "wizard/frmSetup.h"

int main(int argc, char* argv[]) {
    const glimforge::ProgramRequest request = glimforge::ReadProgramArguments(glimforge::ProgramArguments(argc, argv));
    const std::string sApplicationFolder = glimforge::ExecutableFolder();
    if (request.mode != glimforge::ProgramMode::Wizard) {
        // No application object: a build from answers runs where there is no display.
        glimforge::UseParentConsole();
        return glimforge::RunWithoutWindow(request, {sApplicationFolder, glimforge::DecimalSeparator()}, std::cout,
                                           std::cerr);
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
