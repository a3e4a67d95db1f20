/*
 * Turns the command-line arguments into one ProgramRequest: a mode, an answers file and options,
 * or a Mistake that carries the message to print. ReadProgramArguments walks the arguments once,
 * consuming each option's value as it goes, and stops at the first mistake or help option.
 * WithOptionsChecked then refuses options that do not fit the chosen mode. A Mistake is a fresh
 * request, so nothing read before it survives.
 */
#include "core/headless/ProgramRequest.h"

#include "core/platform/Text.h"

namespace glimforge {

namespace {

bool IsHelpOption(const std::string& sArgument) {
    return sArgument == "--help" || sArgument == "-h" || sArgument == "/?";
}

bool IsModeOption(const std::string& sArgument) {
    return sArgument == "--build" || sArgument == "--check";
}

ProgramMode ModeOf(const std::string& sModeOption) {
    return sModeOption == "--build" ? ProgramMode::Build : ProgramMode::Check;
}

// What an option that takes a value needs after it; empty for every other argument.
std::string ValueNeeded(const std::string& sArgument) {
    if (IsModeOption(sArgument)) {
        return "the answers file";
    }
    if (sArgument == "--dest") {
        return "a folder";
    }
    return sArgument == "--format" ? "text or json" : "";
}

// Sets the flag the argument names; false for an argument that is no flag.
bool ReadFlag(const std::string& sArgument, ProgramRequest& request) {
    if (sArgument == "--quiet") {
        request.quiet = true;
    } else if (sArgument == "--strict") {
        request.strict = true;
    } else {
        return false;
    }
    return true;
}

// Takes the format that --format names; answers the mistake when there is one.
std::string ReadFormat(const std::string& sFormat, bool bGivenBefore, ProgramRequest& request) {
    // The repeat is checked before the value, so "--format json --format xml" reports the repeat,
    // not the bad format.
    if (bGivenBefore) {
        return "--format is given twice; give one format.";
    }
    if (sFormat != "text" && sFormat != "json") {
        return Quoted(sFormat) + " is not a format of --format: give text or json.";
    }
    request.format = sFormat == "json" ? FindingsFormat::Json : FindingsFormat::Text;
    return {};
}

ProgramRequest Mistake(const std::string& sMistake) {
    ProgramRequest request;
    request.mode = ProgramMode::Mistake;
    request.mistake = sMistake;
    return request;
}

// The options that go with a mode, against the mode they were given with.
ProgramRequest WithOptionsChecked(const ProgramRequest& request, bool bFormatGiven) {
    // Order matters here: the Check cases come first so that --check gets its own reason. Past
    // them, any mode other than Build is Wizard, since Help and Mistake requests never reach this
    // function.
    if (request.destination && request.mode == ProgramMode::Check) {
        return Mistake("--dest goes with --build: --check builds nothing.");
    }
    if (request.destination && request.mode != ProgramMode::Build) {
        return Mistake("--dest goes with --build: the wizard asks for its folder on page 2.");
    }
    if (request.quiet && request.mode == ProgramMode::Check) {
        return Mistake("--quiet goes with --build: --check prints nothing but the findings.");
    }
    if (request.quiet && request.mode != ProgramMode::Build) {
        return Mistake("--quiet goes with --build: the wizard prints nothing.");
    }
    // Only a --build request can get here with --quiet, since every other mode was turned away
    // just above.
    if (request.quiet && bFormatGiven) {
        return Mistake("--quiet leaves out the findings, which --format shapes: give one of them.");
    }
    if ((request.strict || bFormatGiven) && request.mode == ProgramMode::Wizard) {
        return Mistake(std::string(request.strict ? "--strict" : "--format") +
                       " goes with --build or --check: the wizard shows the pre-flight check "
                       "on page 7.");
    }
    return request;
}

}  // namespace

ProgramRequest ReadProgramArguments(const std::vector<std::string>& arguments) {
    ProgramRequest request;
    bool bAnswersGiven = false;
    bool bFormatGiven = false;
    for (size_t i = 0; i < arguments.size(); ++i) {
        const std::string& sArgument = arguments[i];
        // Help ends the reading the moment it is met, so "--help --nonsense" shows the help, while
        // "--nonsense --help" stops at the unknown option first.
        if (IsHelpOption(sArgument)) {
            request.mode = ProgramMode::Help;
            return request;
        }
        const std::string sValueNeeded = ValueNeeded(sArgument);
        // A value-taking option in last place is refused here, so each ++i read below lands inside
        // the vector.
        if (!sValueNeeded.empty() && i + 1 == arguments.size()) {
            return Mistake(sArgument + " needs " + sValueNeeded + " after it.");
        }
        if (ReadFlag(sArgument, request)) {
            continue;
        }
        if (sArgument == "--dest") {
            if (request.destination) {
                return Mistake("--dest is given twice; give one package folder.");
            }
            // The next argument is taken as the folder whatever it looks like, so "--dest --quiet"
            // names a folder called --quiet.
            request.destination = arguments[++i];
            continue;
        }
        if (sArgument == "--format") {
            const std::string sMistake = ReadFormat(arguments[++i], bFormatGiven, request);
            if (!sMistake.empty()) {
                return Mistake(sMistake);
            }
            bFormatGiven = true;
            continue;
        }
        // A lone "-" is not treated as an option; it falls through as an answers file.
        if (sArgument.size() > 1 && sArgument[0] == '-' && !IsModeOption(sArgument)) {
            return Mistake("\"" + sArgument + "\" is not an option of glimforge.");
        }
        // A different mode after one is set is refused here. The same mode given again passes this
        // test and is then caught as a second answers file.
        if (IsModeOption(sArgument) && request.mode != ProgramMode::Wizard &&
            ModeOf(sArgument) != request.mode) {
            return Mistake("Give --build or --check, not both: --check builds nothing.");
        }
        if (bAnswersGiven) {
            return Mistake("Only one answers file can be given.");
        }
        // The value after a mode option becomes the answers file. Without a mode option, the
        // argument itself is the file the wizard opens.
        if (IsModeOption(sArgument)) {
            request.mode = ModeOf(sArgument);
            ++i;
        }
        request.answersFile = arguments[i];
        bAnswersGiven = true;
    }
    return WithOptionsChecked(request, bFormatGiven);
}

}  // namespace glimforge
