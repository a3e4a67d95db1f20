#include "core/headless/ProgramRequest.h"

namespace glimforge {

namespace {

bool IsHelpOption(const std::string& sArgument) {
    return sArgument == "--help" || sArgument == "-h" || sArgument == "/?";
}

ProgramRequest Mistake(const std::string& sMistake) {
    ProgramRequest request;
    request.mode = ProgramMode::Mistake;
    request.mistake = sMistake;
    return request;
}

}  // namespace

ProgramRequest ReadProgramArguments(const std::vector<std::string>& arguments) {
    ProgramRequest request;
    bool bAnswersGiven = false;
    for (size_t i = 0; i < arguments.size(); ++i) {
        const std::string& sArgument = arguments[i];
        if (IsHelpOption(sArgument)) {
            request.mode = ProgramMode::Help;
            return request;
        }
        const bool bTakesValue = sArgument == "--build" || sArgument == "--dest";
        if (bTakesValue && i + 1 == arguments.size()) {
            return Mistake(sArgument + (sArgument == "--build" ? " needs the answers file after it."
                                                               : " needs a folder after it."));
        }
        if (sArgument == "--quiet") {
            request.quiet = true;
            continue;
        }
        if (sArgument == "--dest") {
            if (request.destination) {
                return Mistake("--dest is given twice; give one package folder.");
            }
            request.destination = arguments[++i];
            continue;
        }
        if (sArgument.size() > 1 && sArgument[0] == '-' && sArgument != "--build") {
            return Mistake("\"" + sArgument + "\" is not an option of glimforge.");
        }
        if (bAnswersGiven) {
            return Mistake("Only one answers file can be given.");
        }
        if (sArgument == "--build") {
            request.mode = ProgramMode::Build;
            ++i;
        }
        request.answersFile = arguments[i];
        bAnswersGiven = true;
    }
    if (request.destination && request.mode != ProgramMode::Build) {
        return Mistake("--dest goes with --build: the wizard asks for its folder on page 2.");
    }
    if (request.quiet && request.mode != ProgramMode::Build) {
        return Mistake("--quiet goes with --build: the wizard prints nothing.");
    }
    return request;
}

}  // namespace glimforge
