#pragma once

#include <optional>
#include <string>
#include <vector>

namespace glimforge {

enum class ProgramMode {
    Wizard,   // the window, with an answers file to fill it from or without
    Build,    // the package from an answers file, without a window
    Help,     // how the program is used
    Mistake,  // arguments it cannot follow
};

// What the command line asks of the program.
struct ProgramRequest {
    ProgramMode mode = ProgramMode::Wizard;
    std::string answersFile;                 // empty: the wizard opens empty
    std::optional<std::string> destination;  // --dest, in place of the answers' destination
    bool quiet = false;                      // --quiet: only failures are printed
    std::string mistake;                     // what is wrong with the arguments
};

// Reads the arguments that follow the program's name.
ProgramRequest ReadProgramArguments(const std::vector<std::string>& arguments);

}  // namespace glimforge
