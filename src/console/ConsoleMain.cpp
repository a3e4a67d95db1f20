// glimforge.com, the console side of the windowed glimforge.exe on Windows. A command
// prompt waits for a console program, shows its next prompt after the program's output
// and takes its exit code; for a windowed program it does none of this. This program
// runs the glimforge.exe beside it with the same arguments and standard streams, waits
// for it and ends with its exit code. Typed as "glimforge", cmd takes it before the .exe.
#include <windows.h>

#include <exception>
#include <iostream>
#include <string>

#include "console/ProgramCommandLine.h"
#include "console/WaitedProgram.h"
#include "core/headless/HeadlessBuild.h"
#include "core/platform/ExecutableFolder.h"
#include "core/platform/NativePath.h"
#include "core/platform/windows/WindowsError.h"

namespace {

// The console's output code page, given back as it was when the program has ended: the
// program switches the console to UTF-8 to show its texts.
class KeptConsoleCodePage {
public:
    KeptConsoleCodePage() : m_iCodePage(GetConsoleOutputCP()) {}
    ~KeptConsoleCodePage() {
        if (m_iCodePage != 0) {
            SetConsoleOutputCP(m_iCodePage);
        }
    }
    KeptConsoleCodePage(const KeptConsoleCodePage&) = delete;
    KeptConsoleCodePage& operator=(const KeptConsoleCodePage&) = delete;

private:
    const UINT m_iCodePage;  // 0 without a console
};

int RunProgramBeside() {
    const std::string sProgram =
        glimforge::JoinPath(glimforge::ExecutableFolder(), "glimforge.exe");
    const std::wstring sNativeProgram = glimforge::ToNativePath(sProgram).wstring();
    const glimforge::ProgramEnd end = glimforge::RunAndWait(
        sNativeProgram, glimforge::ProgramCommandLine(sNativeProgram, GetCommandLineW()));
    if (end.bStarted) {
        return static_cast<int>(end.iExitCode);
    }
    std::cerr << "Glimforge cannot start " << sProgram << ": "
              << glimforge::WindowsErrorText(end.iStartError)
              << ". glimforge.com runs the glimforge.exe in its own folder: keep the two "
                 "together, as the Glimforge folder holds them."
              << std::endl;
    return glimforge::kExitUnexpected;
}

}  // namespace

int wmain() {
    const KeptConsoleCodePage codePage;
    SetConsoleOutputCP(CP_UTF8);  // our own texts are UTF-8 too
    try {
        return RunProgramBeside();
    } catch (const std::exception& failure) {
        std::cerr << "Glimforge stopped on an unexpected error: " << failure.what() << std::endl;
    } catch (...) {
        std::cerr << "Glimforge stopped on an unexpected error." << std::endl;
    }
    return glimforge::kExitUnexpected;
}
