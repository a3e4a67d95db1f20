#include "core/headless/HeadlessBuild.h"

#include <optional>

#include "core/checks/DestinationClaim.h"
#include "core/generator/GenerationRun.h"
#include "core/headless/ConsoleReporter.h"
#include "core/headless/HeadlessPreflight.h"
#include "core/headless/HelpText.h"
#include "core/headless/RequestAnswers.h"
#include "core/platform/Failure.h"
#include "core/platform/Text.h"
#include "core/preflight/FindingsText.h"

namespace glimforge {

namespace {

ConsoleStyle ConsoleStyleOf(const ProgramRequest& request, const BuildEnvironment& environment) {
    if (request.quiet) {
        return ConsoleStyle::Quiet;
    }
    // With JSON findings the steps go to the error stream, which need not be the terminal.
    const bool bBar = environment.outputIsTerminal && request.format == FindingsFormat::Text;
    return bBar ? ConsoleStyle::ProgressBar : ConsoleStyle::Lines;
}

// The findings come before the destination is made, so that --strict refuses before
// anything is written.
int BuildFromAnswers(const ProgramRequest& request, const BuildEnvironment& environment,
                     std::ostream& out, std::ostream& err) {
    PackageAnswers answers;
    std::optional<PackagePlan> plan;
    FolderLock claim;  // held until the package is written
    try {
        RequestAnswers requestAnswers(request, environment.applicationFolder, err);
        answers = requestAnswers.Judged(true);
        plan = PlanPackage(answers, environment.applicationFolder);
        RunPreflightFor(request, answers, *plan, out);
        requestAnswers.MakeMissingDestination();
        claim = ClaimDestination(answers.packageDirectory);
    } catch (const Failure& refusal) {
        err << ConsoleLines(refusal.Description()) << "\nNothing was built." << std::endl;
        return kExitRefused;
    }
    // JSON lines keep the output to themselves; the steps are told on the error stream.
    std::ostream& progress = request.format == FindingsFormat::Json ? err : out;
    const ConsoleStyle style = ConsoleStyleOf(request, environment);
    if (style != ConsoleStyle::Quiet) {
        progress << "Building " << Quoted(answers.ScreenSaverName()) << " into "
                 << Quoted(answers.packageDirectory) << std::endl;
    }
    ConsoleReporter reporter(progress, err, style);
    CreateSetupFiles(answers, *plan, {environment.decimalSeparator, reporter});
    if (reporter.FailedSteps() > 0) {
        err << "The package is incomplete: " << reporter.FailedSteps() << " of "
            << kGenerationStepCount << " steps failed." << std::endl;
        return kExitStepFailed;
    }
    if (style != ConsoleStyle::Quiet) {
        progress << "The package is complete." << std::endl;
    }
    return kExitBuilt;
}

int CheckAnswers(const ProgramRequest& request, const BuildEnvironment& environment,
                 std::ostream& out, std::ostream& err) {
    try {
        const PackageAnswers answers =
            RequestAnswers(request, environment.applicationFolder, err).Judged(false);
        const PreflightReport report = RunPreflightFor(
            request, answers, PlanPackage(answers, environment.applicationFolder), out);
        return CountOf(report, Severity::Warning) == 0 ? kExitNoWarnings : kExitWarnings;
    } catch (const Failure& refusal) {
        err << ConsoleLines(refusal.Description()) << std::endl;
        return kExitRefused;
    }
}

}  // namespace

int RunWithoutWindow(const ProgramRequest& request, const BuildEnvironment& environment,
                     std::ostream& out, std::ostream& err) {
    switch (request.mode) {
        case ProgramMode::Help:
            out << HelpText();
            return kExitBuilt;
        case ProgramMode::Build:
            return BuildFromAnswers(request, environment, out, err);
        case ProgramMode::Check:
            return CheckAnswers(request, environment, out, err);
        case ProgramMode::Mistake:
        case ProgramMode::Wizard:
            break;
    }
    err << request.mistake << "\nRun \"glimforge --help\" to see how it is started." << std::endl;
    return kExitRefused;
}

}  // namespace glimforge
