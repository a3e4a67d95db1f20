#include "core/generator/GenerationRun.h"

#include <exception>

#include "core/generator/CopySteps.h"
#include "core/generator/DependencyCopy.h"
#include "core/generator/FailureCount.h"
#include "core/generator/PackageManifest.h"
#include "core/generator/ScreenSaverSettings.h"
#include "core/generator/SetupList.h"

namespace glimforge {

namespace {

// The run's failure handler: the rest of the failing step is abandoned, what it
// wrote stays, and the author is told before the next step starts.
template <typename Step>
void RunStep(GenerationReporter& reporter, GenerationStep which, Step step) {
    reporter.StepStarting(which);
    try {
        step();
    } catch (const std::exception& failure) {
        reporter.StepFailed(failure.what());
    }
}

}  // namespace

void CreateSetupFiles(const PackageAnswers& answers, const PackagePlan& plan,
                      const GenerationContext& context) {
    const PackageLayout& layout = plan.layout;
    FailureCount reporter(context.reporter);

    RunStep(reporter, GenerationStep::HostCopy, [&] { CopyScreenSaverHost(plan.host); });
    RunStep(reporter, GenerationStep::SetupKitCopy,
            [&] { CopySetupKitFiles(plan.setupKit, reporter); });
    RunStep(reporter, GenerationStep::SetupList,
            [&] { WriteSetupList(plan.activeXControls, layout); });
    RunStep(reporter, GenerationStep::ContentCopy, [&] {
        CopyContentFiles(plan.contentFiles, layout, plan.ContentBytes(), reporter);
    });
    RunStep(reporter, GenerationStep::Settings,
            [&] { WriteScreenSaverSettings(answers, layout, context.decimalSeparator); });
    RunStep(reporter, GenerationStep::Dependencies,
            [&] { CopyDependencies(plan.dependencies, layout); });
    // The setup program refuses a package without its manifest, so an incomplete
    // package gets none.
    if (reporter.Failures() == 0) {
        try {
            WritePackageManifest(plan);
        } catch (const std::exception& failure) {
            reporter.StepFailed(failure.what());
        }
    }
}

}  // namespace glimforge
