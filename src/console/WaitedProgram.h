#pragma once

#include <string>

namespace glimforge {

// How a program run by RunAndWait ended.
struct ProgramEnd {
    bool bStarted = false;
    unsigned long iExitCode = 0;   // the program's exit code, when it started
    unsigned long iStartError = 0;  // the system's error number, when it did not
};

// Starts sProgram with the command line sCommandLine and this process's standard
// streams, and waits for it to end. The program does not outlive this process: Ctrl+C,
// Ctrl+Break and closing the console window end it at once, and any other end of this
// process (a kill) ends it too. Programs that it starts in turn live on.
ProgramEnd RunAndWait(const std::wstring& sProgram, std::wstring sCommandLine);

}  // namespace glimforge
