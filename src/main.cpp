#include <exception>
#include <iostream>

#include "core/headless/HeadlessBuild.h"
#include "core/platform/ExecutableFolder.h"
#include "core/platform/NativePath.h"
#include "core/platform/ParentConsole.h"
#include "core/platform/ProgramArguments.h"
#include "core/platform/Terminal.h"
#include "gui/seams/DecimalSeparator.h"
#include "gui/wizard/RunWizard.h"

#ifdef GLIMFORGE_WIZARD_MODULE
#include <dlfcn.h>
#endif

namespace {

#ifdef GLIMFORGE_WIZARD_MODULE

// The wizard is a module beside the program, loaded only to show it: a build without a
// window then starts without loading Qt's window libraries. Nothing, with a message, when
// the module cannot be loaded.
glimforge::WizardEntry WizardEntryPoint(const std::string& sApplicationFolder) {
    const std::string sModule = glimforge::JoinPath(sApplicationFolder, GLIMFORGE_WIZARD_MODULE);
    void* const module = dlopen(sModule.c_str(), RTLD_NOW | RTLD_LOCAL);
    using EntryGetter = glimforge::WizardEntry (*)();
    const auto getEntry =
        module ? reinterpret_cast<EntryGetter>(dlsym(module, "GlimforgeWizardEntry")) : nullptr;
    if (!getEntry) {
        const char* const sReason = dlerror();
        std::cerr << "Glimforge cannot show its window: " << (sReason ? sReason : sModule)
                  << ". Build it again (./run.sh), or build packages with --build." << std::endl;
        return nullptr;
    }
    return getEntry();
}

#else

glimforge::WizardEntry WizardEntryPoint(const std::string&) {
    return &glimforge::RunWizard;
}

#endif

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
    const glimforge::WizardEntry runWizard = WizardEntryPoint(sApplicationFolder);
    return runWizard ? runWizard(argc, argv, sApplicationFolder, request.answersFile)
                     : glimforge::kExitUnexpected;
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
