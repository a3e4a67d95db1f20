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

ProgramRequest Mistake(const std::string& sMistake) {
    ProgramRequest request;
    request.mode = ProgramMode::Mistake;
    request.mistake = sMistake;
    return request;
}

// The options that go with a mode, against the mode they were given with.
ProgramRequest WithOptionsChecked(const ProgramRequest& request, bool bFormatGiven) {
    if (request.destination && request.mode == ProgramMode::Check) {
        return Mistake("--dest goes with --build: --check builds nothing.");
    }
    if (request.destination && request.mode != ProgramMode::Build) {
        return Mistake("--dest goes with --build: the wizard asks for its folder on page 2.");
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
        if (IsHelpOption(sArgument)) {
            request.mode = ProgramMode::Help;
            return request;
        }
        const std::string sValueNeeded = ValueNeeded(sArgument);
        if (!sValueNeeded.empty() && i + 1 == arguments.size()) {
            return Mistake(sArgument + " needs " + sValueNeeded + " after it.");
        }
        if (sArgument == "--dest") {
            if (request.destination) {
                return Mistake("--dest is given twice; give one package folder.");
            }
            request.destination = arguments[++i];
            continue;
        }
        if (sArgument == "--format") {
            const std::string& sFormat = arguments[++i];
            if (bFormatGiven) {
                return Mistake("--format is given twice; give one format.");
            }
            if (sFormat != "text" && sFormat != "json") {
                return Mistake(Quoted(sFormat) +
                               " is not a format of --format: give text or json.");
            }
            request.format = sFormat == "json" ? FindingsFormat::Json : FindingsFormat::Text;
            bFormatGiven = true;
            continue;
        }
        if (sArgument == "--strict") {
            request.strict = true;
            continue;
        }
        if (sArgument.size() > 1 && sArgument[0] == '-' && !IsModeOption(sArgument)) {
            return Mistake("\"" + sArgument + "\" is not an option of glimforge.");
        }
        if (IsModeOption(sArgument) && request.mode != ProgramMode::Wizard &&
            ModeOf(sArgument) != request.mode) {
            return Mistake("Give --build or --check, not both: --check builds nothing.");
        }
        if (bAnswersGiven) {
            return Mistake("Only one answers file can be given.");
        }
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
