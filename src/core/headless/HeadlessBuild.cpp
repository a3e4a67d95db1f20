/*
 * Runs the program's windowless modes and turns each outcome into an exit code. RunWithoutWindow
 * picks the mode. A build judges the answers through RequestAnswers, plans the package, runs the
 * pre-flight check, makes and claims the destination, and then hands the plan to CreateSetupFiles
 * with a ConsoleReporter that tells of the steps. A check stops after the findings. A Failure
 * thrown before generation exits with kExitRefused, and an incomplete generation exits with
 * kExitStepFailed.
 */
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

// Quiet wins over everything else. The bar needs both a terminal and text findings, so a run piped
// to a file, or one with --format json, gets plain step lines.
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
    // plan is filled inside the try and is read after it only when no Failure left the try, so
    // *plan is always set by then.
    PackageAnswers answers;
    std::optional<PackagePlan> plan;
    DestinationClaim claim;  // held until the package is written
    try {
        RequestAnswers requestAnswers(request, environment.applicationFolder, err);
        answers = requestAnswers.Judged(true);
        plan = PlanPackage(answers, environment.applicationFolder, requestAnswers.ContentLooks());
        RunPreflightFor(request, answers, *plan, out);
        // This runs only once the pre-flight check has passed, so a --strict refusal leaves no new
        // folder behind.
        requestAnswers.MakeMissingDestination();
        claim = ClaimDestination(answers.packageDirectory);
    } catch (const Failure& refusal) {
        err << ConsoleLines(refusal.Description()) << "\nNothing was built." << std::endl;
        return kExitRefused;
    }
    // sCleared is empty unless claiming the destination removed files, and the notice goes to err
    // in every style.
    if (!claim.sCleared.empty()) {
        err << ConsoleLines(claim.sCleared) << std::endl;  // told even when quiet: it removed files
    }
    // JSON lines keep the output to themselves; the steps are told on the error stream.
    std::ostream& progress = request.format == FindingsFormat::Json ? err : out;
    const ConsoleStyle style = ConsoleStyleOf(request, environment);
    if (style != ConsoleStyle::Quiet) {
        progress << "Building " << Quoted(answers.ScreenSaverName()) << " into "
                 << Quoted(answers.packageDirectory) << std::endl;
    }
    ConsoleReporter reporter(progress, err, style);
    const GenerationOutcome outcome =
        CreateSetupFiles(answers, *plan, {environment.decimalSeparator, reporter});
    // A failing step does not stop the generation, so the outcome can hold several failures; the
    // reporter has already written each step's own message before this summary.
    if (!outcome.Complete()) {
        err << ConsoleLines(IncompletePackageText(outcome)) << std::endl;
        return kExitStepFailed;
    }
    if (style != ConsoleStyle::Quiet) {
        progress << "The package is complete." << std::endl;
    }
    return kExitBuilt;
}

// Judged(false) sets no destination check, so --check neither inspects nor refuses a destination.
// With --strict, any warning has already thrown, so such a run exits with kExitRefused instead of
// kExitWarnings.
int CheckAnswers(const ProgramRequest& request, const BuildEnvironment& environment,
                 std::ostream& out, std::ostream& err) {
    try {
        RequestAnswers requestAnswers(request, environment.applicationFolder, err);
        const PackageAnswers answers = requestAnswers.Judged(false);
        const CheckedPackage checked = RunPreflightFor(
            request, answers,
            PlanPackage(answers, environment.applicationFolder, requestAnswers.ContentLooks()),
            out);
        return checked.counts.warnings == 0 ? kExitNoWarnings : kExitWarnings;
    } catch (const Failure& refusal) {
        err << ConsoleLines(refusal.Description()) << std::endl;
        return kExitRefused;
    }
}

}  // namespace

// Mistake and Wizard both fall to the refusal after the switch, which prints request.mistake and
// exits with kExitRefused.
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
