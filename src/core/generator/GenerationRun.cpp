#include "core/generator/GenerationRun.h"

#include <exception>

#include "core/content/DependencyCatalogue.h"
#include "core/generator/CopySteps.h"
#include "core/generator/ScreenSaverSettings.h"
#include "core/generator/SetupList.h"
#include "core/platform/Text.h"

namespace glimforge {

namespace {

// The run's failure handler: the rest of the failing step is abandoned, what it
// wrote stays, and the author is told before the next step starts.
template <typename Step>
void RunStep(FailureReporter& reporter, GenerationStep which, Step step) {
    reporter.StepStarting(which);
    try {
        step();
    } catch (const std::exception& failure) {
        reporter.StepFailed(failure.what());
    }
}

}  // namespace

void CreateSetupFiles(const PackageAnswers& answers, const GenerationContext& context) {
    const std::string sName = TrimBlanks(answers.name);
    const std::string sPackageDirectory = TrimBlanks(answers.packageDirectory);
    const std::string& sApplicationFolder = context.applicationFolder;
    FailureReporter& reporter = context.reporter;

    RunStep(reporter, GenerationStep::HostCopy,
            [&] { CopyScreenSaverHost(sApplicationFolder, sName, sPackageDirectory); });
    RunStep(reporter, GenerationStep::SetupKitCopy,
            [&] { CopySetupKitFiles(sApplicationFolder, sPackageDirectory, reporter); });
    RunStep(reporter, GenerationStep::SetupList, [&] {
        WriteSetupList(sName, sPackageDirectory, answers.contentFiles, context.fileDetails);
    });
    RunStep(reporter, GenerationStep::ContentCopy,
            [&] { CopyContentFiles(answers.contentFiles, sPackageDirectory); });
    RunStep(reporter, GenerationStep::Settings, [&] {
        WriteScreenSaverSettings(sPackageDirectory, sName, answers.screens, answers.closingOptions,
                                 context.decimalSeparator);
    });
    RunStep(reporter, GenerationStep::Dependencies,
            [&] { CopyDependencies(sApplicationFolder, sPackageDirectory, answers.dependencies); });
}

}  // namespace glimforge
