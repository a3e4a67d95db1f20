#include "core/generator/GenerationRun.h"

#include <exception>

#include "core/generator/CopySteps.h"
#include "core/generator/DependencyCopy.h"
#include "core/generator/FailureCount.h"
#include "core/generator/PackageLayout.h"
#include "core/generator/PackageManifest.h"
#include "core/generator/ScreenSaverSettings.h"
#include "core/generator/SetupList.h"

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
    const PackageLayout layout(context.applicationFolder, answers.packageDirectory, answers.name);
    FailureCount reporter(context.reporter);

    RunStep(reporter, GenerationStep::HostCopy, [&] { CopyScreenSaverHost(layout); });
    RunStep(reporter, GenerationStep::SetupKitCopy, [&] { CopySetupKitFiles(layout, reporter); });
    RunStep(reporter, GenerationStep::SetupList,
            [&] { WriteSetupList(answers.contentFiles, layout); });
    RunStep(reporter, GenerationStep::ContentCopy, [&] {
        CopyContentFiles(answers.contentFiles, layout, context.contentBytes, reporter);
    });
    RunStep(reporter, GenerationStep::Settings,
            [&] { WriteScreenSaverSettings(answers, layout, context.decimalSeparator); });
    RunStep(reporter, GenerationStep::Dependencies,
            [&] { CopyDependencies(answers.dependencies, layout); });
    // The setup program refuses a package without its manifest, so an incomplete
    // package gets none.
    if (reporter.Failures() == 0) {
        try {
            WritePackageManifest(answers, layout);
        } catch (const std::exception& failure) {
            reporter.StepFailed(failure.what());
        }
    }
}

}  // namespace glimforge
