/*
 * Builds the quoted command line for a program path and tells Windows programs apart by their
 * extension.
 */
#include "core/platform/CommandLine.h"

#include "core/platform/Text.h"

namespace glimforge {

std::string QuotedCommandLine(const std::string& sProgramPath) {
    return '"' + sProgramPath + '"';
}

bool IsWindowsProgram(const std::string& sProgramPath) {
    const std::string sExtension = ".exe";
    // The name must be longer than ".exe", so a bare ".exe" is no program, while "A.EXE" counts.
    return sProgramPath.size() > sExtension.size() &&
           EqualsIgnoreCase(sProgramPath.substr(sProgramPath.size() - sExtension.size()), sExtension);
}

}  // namespace glimforge
