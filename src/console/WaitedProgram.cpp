#include "console/WaitedProgram.h"

#include <windows.h>

#include <atomic>

namespace glimforge {

namespace {

// The running program, for the console's control handler, which runs on a thread of
// its own. Never closed: the handler may still be using it as this process ends.
std::atomic<HANDLE> g_runningProgram{nullptr};

BOOL WINAPI EndRunningProgram(DWORD) {
    const HANDLE program = g_runningProgram.load();
    if (program) {
        TerminateProcess(program, STATUS_CONTROL_C_EXIT);
    }
    return TRUE;  // this process ends once the program has ended
}

// A job whose programs end when its last handle closes, which happens when this
// process ends, however it ends. Programs started from within it leave it on their own.
HANDLE JobEndingWithThisProcess() {
    const HANDLE job = CreateJobObjectW(nullptr, nullptr);
    JOBOBJECT_EXTENDED_LIMIT_INFORMATION limits{};
    limits.BasicLimitInformation.LimitFlags =
        JOB_OBJECT_LIMIT_KILL_ON_JOB_CLOSE | JOB_OBJECT_LIMIT_SILENT_BREAKAWAY_OK;
    if (job && !SetInformationJobObject(job, JobObjectExtendedLimitInformation, &limits,
                                        sizeof limits)) {
        CloseHandle(job);
        return nullptr;
    }
    return job;
}

// This process's standard handle, as a copy that a started program inherits; none when
// this process has none.
HANDLE InheritableCopy(DWORD stream) {
    const HANDLE handle = GetStdHandle(stream);
    HANDLE copy = nullptr;
    if (handle == nullptr || handle == INVALID_HANDLE_VALUE ||
        !DuplicateHandle(GetCurrentProcess(), handle, GetCurrentProcess(), &copy, 0, TRUE,
                         DUPLICATE_SAME_ACCESS)) {
        return nullptr;
    }
    return copy;
}

}  // namespace

ProgramEnd RunAndWait(const std::wstring& sProgram, std::wstring sCommandLine) {
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    startup.dwFlags = STARTF_USESTDHANDLES;
    startup.hStdInput = InheritableCopy(STD_INPUT_HANDLE);
    startup.hStdOutput = InheritableCopy(STD_OUTPUT_HANDLE);
    startup.hStdError = InheritableCopy(STD_ERROR_HANDLE);
    const HANDLE job = JobEndingWithThisProcess();
    // Suspended until it is in the job, so that it cannot end up outside it.
    PROCESS_INFORMATION process{};
    const bool bStarted =
        CreateProcessW(sProgram.c_str(), sCommandLine.data(), nullptr, nullptr, TRUE,
                       CREATE_SUSPENDED, nullptr, nullptr, &startup, &process) != 0;
    const DWORD iStartError = GetLastError();
    for (const HANDLE copy : {startup.hStdInput, startup.hStdOutput, startup.hStdError}) {
        if (copy) {
            CloseHandle(copy);
        }
    }
    if (!bStarted) {
        if (job) {
            CloseHandle(job);
        }
        return {false, 0, iStartError};
    }
    // Without a job (a system that refuses one), the console's keys still end it.
    if (job) {
        AssignProcessToJobObject(job, process.hProcess);
    }
    g_runningProgram = process.hProcess;
    SetConsoleCtrlHandler(EndRunningProgram, TRUE);
    ResumeThread(process.hThread);
    CloseHandle(process.hThread);

    WaitForSingleObject(process.hProcess, INFINITE);
    DWORD iExitCode = 0;
    GetExitCodeProcess(process.hProcess, &iExitCode);
    return {true, iExitCode, 0};
}

}  // namespace glimforge
