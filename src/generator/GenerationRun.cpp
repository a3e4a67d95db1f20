/*
 * Builds a package by running six steps in a fixed order, each wrapped so that a failure ends only
 * that step. The name and package directory are trimmed once, and every step gets the same trimmed
 * texts. The reporter receives each failing step's text, and the run then goes on to the next
 * step.
 */
#include "generator/GenerationRun.h"

#include <exception>

#include "content/DependencyCatalogue.h"
#include "generator/CopySteps.h"
#include "generator/ScreenSaverSettings.h"
#include "generator/SetupList.h"
#include "platform/Text.h"

namespace glimforge {

namespace {

// The run's failure handler: the rest of the failing step is abandoned, what it
// wrote stays, and the author is told before the next step starts.
template <typename Step>
void RunStep(FailureReporter& reporter, Step step) {
    // Only a std::exception is caught here; anything else that is thrown leaves the run and skips
    // the later steps.
    try {
        step();
    } catch (const std::exception& failure) {
        reporter.StepFailed(failure.what());
    }
}

}  // namespace

void CreateSetupFiles(const PackageAnswers& answers, const GenerationContext& context) {
    // Trimmed here so that the host copy, the setup list and the settings all use the same name.
    const std::string sName = TrimBlanks(answers.name);
    const std::string sPackageDirectory = TrimBlanks(answers.packageDirectory);
    const std::string& sApplicationFolder = context.applicationFolder;
    FailureReporter& reporter = context.reporter;

    // Each step starts after the one before has finished or failed, so a later step runs even when
    // an earlier one failed.
    RunStep(reporter, [&] { CopyScreenSaverHost(sApplicationFolder, sName, sPackageDirectory); });
    RunStep(reporter, [&] { CopySetupKitFiles(sApplicationFolder, sPackageDirectory, reporter); });
    RunStep(reporter, [&] { WriteSetupList(sName, sPackageDirectory, answers.contentFiles, context.fileDetails); });
    RunStep(reporter, [&] { CopyContentFiles(answers.contentFiles, sPackageDirectory); });
    RunStep(reporter, [&] {
        WriteScreenSaverSettings(sPackageDirectory, sName, answers.screens, answers.closingOptions,
                                 context.decimalSeparator);
    });
    RunStep(reporter, [&] { CopyDependencies(sApplicationFolder, sPackageDirectory, answers.dependencies); });
}

}  // namespace glimforge
