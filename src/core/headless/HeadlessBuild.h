#pragma once

#include <ostream>
#include <string>

#include "core/headless/ProgramRequest.h"

namespace glimforge {

// The program's exit codes without a window.
constexpr int kExitBuilt = 0;       // every step succeeded (or the help was shown)
constexpr int kExitStepFailed = 1;  // a step failed: the package is incomplete, or not built
constexpr int kExitRefused = 2;     // nothing was built: the answers or the arguments were refused
constexpr int kExitUnexpected = 3;  // an error no check foresaw stopped the program; it says which
// --check, which builds nothing, says whether the pre-flight check found a warning.
constexpr int kExitNoWarnings = 0;
constexpr int kExitWarnings = 1;

// What a build without a window takes from where the program runs. The window's Finish
// takes the decimal separator from the same source, so that both build the same bytes.
struct BuildEnvironment {
    std::string applicationFolder;
    std::string decimalSeparator;
    // The output is a console a person reads, where the progress line redraws in place.
    bool outputIsTerminal = false;
};

// Carries out a request that needs no window: shows the help, refuses a mistaken command
// line, or checks the answers as the wizard's pages do, prints the pre-flight check's
// findings and, unless it only checks, runs the generation. Writes the findings and the
// progress to out (no progress with --quiet; with JSON findings, the progress to err) and
// refusals and failures to err; answers the exit code.
int RunWithoutWindow(const ProgramRequest& request, const BuildEnvironment& environment,
                     std::ostream& out, std::ostream& err);

}  // namespace glimforge
