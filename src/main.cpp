#include <exception>
#include <iostream>

#include "core/headless/HeadlessBuild.h"
#include "core/platform/ExecutableFolder.h"
#include "core/platform/ParentConsole.h"
#include "core/platform/ProgramArguments.h"
#include "core/platform/Terminal.h"
#include "gui/seams/DecimalSeparator.h"
#include "gui/wizard/RunWizard.h"

namespace {

int RunProgram(int argc, char* argv[]) {
    const glimforge::ProgramRequest request =
        glimforge::ReadProgramArguments(glimforge::ProgramArguments(argc, argv));
    const std::string sApplicationFolder = glimforge::ExecutableFolder();
    if (request.mode != glimforge::ProgramMode::Wizard) {
        // No application object: a build from answers runs where there is no display.
        glimforge::UseParentConsole();
        return glimforge::RunWithoutWindow(
            request,
            {sApplicationFolder, glimforge::DecimalSeparator(), glimforge::IsOutputTerminal()},
            std::cout, std::cerr);
    }
    return glimforge::RunWizard(argc, argv, sApplicationFolder, request.answersFile);
}

}  // namespace

int main(int argc, char* argv[]) {
    // Every failure the program expects is told where it happens; anything else still ends
    // with a message and an exit code rather than an abort.
    try {
        return RunProgram(argc, argv);
    } catch (const std::exception& failure) {
        std::cerr << "Glimforge stopped on an unexpected error: " << failure.what() << std::endl;
    } catch (...) {
        std::cerr << "Glimforge stopped on an unexpected error." << std::endl;
    }
    return glimforge::kExitUnexpected;
}
