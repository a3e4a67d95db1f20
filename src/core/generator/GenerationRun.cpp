#include "core/generator/GenerationRun.h"

#include <exception>

#include "core/generator/CopySteps.h"
#include "core/generator/DependencyCopy.h"
#include "core/generator/PackageManifest.h"
#include "core/generator/ScreenSaverSettings.h"
#include "core/generator/SetupList.h"

namespace glimforge {

namespace {

// Passes the run's reports on, and notes each step that failed: the setup kit copy reports
// its failure itself and ends normally.
class OutcomeRecorder : public GenerationReporter {
public:
    explicit OutcomeRecorder(GenerationReporter& reporter) : m_reporter(reporter) {}

    void StepStarting(GenerationStep step) override {
        m_step = step;
        m_reporter.StepStarting(step);
    }
    void Progress(const CopyProgress& progress) override { m_reporter.Progress(progress); }
    void StepFailed(GenerationStep step, const std::string& sDescription) override {
        Note(step, StepResult::Failed);
        m_reporter.StepFailed(step, sDescription);
    }
    void SetupKitCopyFailed(const std::string& sDescription, const std::string& sSource,
                            const std::string& sTarget) override {
        Note(GenerationStep::SetupKitCopy, StepResult::Failed);
        m_reporter.SetupKitCopyFailed(sDescription, sSource, sTarget);
    }

    // The step has ended: done, as the step had work or not, unless it failed.
    void StepEnded(StepResult whenDone) {
        if (Result(m_step) == StepResult::NotRun) {
            Note(m_step, whenDone);
        }
    }

    const GenerationOutcome& Outcome() const { return m_outcome; }

private:
    StepResult& Result(GenerationStep step) {
        return m_outcome.steps.at(static_cast<std::size_t>(step));
    }
    void Note(GenerationStep step, StepResult result) { Result(step) = result; }

    GenerationReporter& m_reporter;
    GenerationStep m_step = GenerationStep::HostCopy;
    GenerationOutcome m_outcome;
};

// The run's failure handler: the rest of the failing step is abandoned, what it
// wrote stays, and the author is told before the next step starts.
template <typename Step>
void RunStep(OutcomeRecorder& reporter, GenerationStep which, Step step,
             StepResult whenDone = StepResult::Done) {
    reporter.StepStarting(which);
    try {
        step();
    } catch (const std::exception& failure) {
        reporter.StepFailed(which, failure.what());
    }
    reporter.StepEnded(whenDone);
}

}  // namespace

GenerationOutcome CreateSetupFiles(const PackageAnswers& answers, const PackagePlan& plan,
                                   const GenerationContext& context) {
    const PackageLayout& layout = plan.layout;
    OutcomeRecorder reporter(context.reporter);

    RunStep(reporter, GenerationStep::HostCopy, [&] { CopyScreenSaverHost(plan.host); });
    RunStep(reporter, GenerationStep::SetupKitCopy,
            [&] { CopySetupKitFiles(plan.setupKit, reporter); });
    RunStep(reporter, GenerationStep::SetupList,
            [&] { WriteSetupList(plan.activeXControls, layout); });
    std::vector<FileMeasure> contentCopies;
    RunStep(reporter, GenerationStep::ContentCopy, [&] {
        contentCopies = CopyContentFiles(plan.contentFiles, layout, plan.ContentBytes(), reporter);
    });
    RunStep(reporter, GenerationStep::Settings,
            [&] { WriteScreenSaverSettings(answers, layout, context.decimalSeparator); });
    RunStep(
        reporter, GenerationStep::Dependencies, [&] { CopyDependencies(plan.dependencies, layout); },
        plan.dependencies ? StepResult::Done : StepResult::NothingToDo);
    // The setup program refuses a package without its manifest, so an incomplete package gets
    // none. The manifest closes the last step: a manifest that cannot be written leaves the
    // package incomplete, told under that step.
    if (reporter.Outcome().Complete()) {
        try {
            WritePackageManifest(plan, std::move(contentCopies));
        } catch (const std::exception& failure) {
            reporter.StepFailed(GenerationStep::Dependencies, failure.what());
        }
    }
    return reporter.Outcome();
}

}  // namespace glimforge
