#include "core/headless/HeadlessBuild.h"

#include "core/answers/AnswersFields.h"
#include "core/answers/AnswersFileReader.h"
#include "core/answers/AnswersFormat.h"
#include "core/checks/DestinationCheck.h"
#include "core/checks/DestinationClaim.h"
#include "core/checks/ScreenSaverName.h"
#include "core/checks/StartupEntry.h"
#include "core/content/DependencyCatalogue.h"
#include "core/generator/GenerationRun.h"
#include "core/headless/ConsoleReporter.h"
#include "core/headless/HeadlessPreflight.h"
#include "core/headless/HelpText.h"
#include "core/platform/Failure.h"
#include "core/platform/Text.h"
#include "core/preflight/FindingsText.h"

namespace glimforge {

namespace {

// The answers of a request, checked as the wizard's pages check them. Refusals are
// Failures; only the destination's check, which may make the destination, writes anything.
class AnswersCheck {
public:
    AnswersCheck(const ProgramRequest& request, const std::string& sApplicationFolder,
                 std::ostream& err)
        : m_request(request), m_sApplicationFolder(sApplicationFolder), m_err(err) {}

    // Every answer but the destination, which --check does not need.
    PackageAnswers Checked() const {
        PackageAnswers answers = ReadAnswersFile(m_request.answersFile);
        answers.dependencies = TickedInListOrder(answers.dependencies);
        RefuseAnswer(AnswersField::kName, ScreenSaverNameProblem(answers.name));
        RefuseAnswer(
            std::string(AnswersField::kScreens) + "." + kScreenFields[0].name,
            StartupEntryProblem(answers.screens.startup, ContentPaths(answers.contentFiles)));
        return answers;
    }

    // The package directory, made when it is missing.
    std::string PackageDirectory(const std::string& sAnswered) const {
        std::string sDestination = sAnswered;
        std::string sSource = AnswersFileRefusal(m_request.answersFile, "gives the destination");
        if (m_request.destination) {
            sDestination =
                *m_request.destination;  // a relative one is taken from the current folder
            sSource = "--dest gives the destination";
        } else if (TrimSpaces(sDestination).empty()) {
            throw Failure(AnswersFileRefusal(m_request.answersFile,
                                             "gives no destination. Name the package folder "
                                             "with --dest DIR, or in its field \"" +
                                                 std::string(AnswersField::kDestination) + "\"."));
        }
        try {
            return AcceptDestination(sDestination);
        } catch (const Failure& refusal) {
            throw Failure(sSource + " " + Quoted(TrimSpaces(sDestination)) +
                          ", which the wizard refuses:\r\n" + refusal.Description());
        }
    }

private:
    // The ticked names as the window ticks them: in the page-3 list's order and spelling.
    std::vector<std::string> TickedInListOrder(
        const std::vector<std::string>& answeredNames) const {
        if (answeredNames.empty()) {
            return {};  // the catalogue is of no concern
        }
        std::vector<std::string> catalogueNames;
        try {
            ReadDependencyNames(m_sApplicationFolder, catalogueNames);
        } catch (const Failure& failure) {
            // As the window does: the line is told, and the records before it are offered.
            m_err << "Warning: " << ConsoleLines(failure.Description()) << std::endl;
        }
        return TickedDependencies(m_request.answersFile, answeredNames,
                                  DependencyListOrder(catalogueNames));
    }

    void RefuseAnswer(const std::string& sField, const std::string& sProblem) const {
        if (!sProblem.empty()) {
            throw Failure(AnswersFileRefusal(
                m_request.answersFile,
                "gives " + Quoted(sField) + " an answer the wizard refuses:\r\n" + sProblem));
        }
    }

    const ProgramRequest& m_request;
    const std::string& m_sApplicationFolder;
    std::ostream& m_err;
};

ConsoleStyle ConsoleStyleOf(const ProgramRequest& request, const BuildEnvironment& environment) {
    if (request.quiet) {
        return ConsoleStyle::Quiet;
    }
    // With JSON findings the steps go to the error stream, which need not be the terminal.
    const bool bBar = environment.outputIsTerminal && request.format == FindingsFormat::Text;
    return bBar ? ConsoleStyle::ProgressBar : ConsoleStyle::Lines;
}

// The findings come first, so that --strict refuses before the destination is made.
int BuildFromAnswers(const ProgramRequest& request, const BuildEnvironment& environment,
                     std::ostream& out, std::ostream& err) {
    PackageAnswers answers;
    std::uintmax_t contentBytes = 0;  // the check's, so that the content copy reads no sizes
    FolderLock claim;                 // held until the package is written
    try {
        const AnswersCheck check(request, environment.applicationFolder, err);
        answers = check.Checked();
        contentBytes = RunPreflightFor(request, answers, environment.applicationFolder, out)
                           .totals.contentBytes;
        answers.packageDirectory = check.PackageDirectory(answers.packageDirectory);
        claim = ClaimDestination(answers.packageDirectory);
    } catch (const Failure& refusal) {
        err << ConsoleLines(refusal.Description()) << "\nNothing was built." << std::endl;
        return kExitRefused;
    }
    // JSON lines keep the output to themselves; the steps are told on the error stream.
    std::ostream& progress = request.format == FindingsFormat::Json ? err : out;
    const ConsoleStyle style = ConsoleStyleOf(request, environment);
    if (style != ConsoleStyle::Quiet) {
        progress << "Building " << Quoted(TrimSpaces(answers.name)) << " into "
                 << Quoted(answers.packageDirectory) << std::endl;
    }
    ConsoleReporter reporter(progress, err, style);
    CreateSetupFiles(answers, {environment.applicationFolder, environment.decimalSeparator,
                               reporter, contentBytes});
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
            AnswersCheck(request, environment.applicationFolder, err).Checked();
        const CheckedPackage checked =
            RunPreflightFor(request, answers, environment.applicationFolder, out);
        return checked.counts.warnings == 0 ? kExitNoWarnings : kExitWarnings;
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
