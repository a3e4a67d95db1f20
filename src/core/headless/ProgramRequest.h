#pragma once

#include <optional>
#include <string>
#include <vector>

namespace glimforge {

enum class ProgramMode {
    Wizard,   // the window, with an answers file to fill it from or without
    Build,    // the package from an answers file, without a window
    Check,    // the pre-flight check of an answers file alone: nothing is built
    Help,     // how the program is used
    Mistake,  // arguments it cannot follow
};

// How --build and --check print the pre-flight check's findings.
enum class FindingsFormat {
    Text,  // a line for people to read
    Json,  // a JSON object a line, for CI
};

// What the command line asks of the program.
struct ProgramRequest {
    ProgramMode mode = ProgramMode::Wizard;
    std::string answersFile;                       // empty: the wizard opens empty
    std::optional<std::string> destination;        // --dest, in place of the answers' destination
    bool quiet = false;                            // --quiet: nothing of the build's progress
    bool strict = false;                           // --strict: a warning refuses the answers
    FindingsFormat format = FindingsFormat::Text;  // --format
    std::string mistake;                           // what is wrong with the arguments
};

// Reads the arguments that follow the program's name.
ProgramRequest ReadProgramArguments(const std::vector<std::string>& arguments);

}  // namespace glimforge
