// A windowed program that stands in for glimforge.exe beside glimforge.com in the
// companion's tests. It reaches the console the way the program does (UseParentConsole)
// and does what its first argument says:
//   print CODE ARGUMENT...  writes to the output and the errors in turn, then each argument
//                           in brackets, and exits with CODE
//   wait FILE               holds FILE open, alone, until FILE.stop appears (a minute at most)
//   held FILE               exits with 1 while another program holds FILE, with 0 otherwise
//   start FILE              starts "wait FILE" as a program of its own and exits once that
//                           holds the file
#include <windows.h>

#include <iostream>
#include <string>
#include <vector>

#include "core/platform/NativePath.h"
#include "core/platform/ParentConsole.h"
#include "core/platform/ProgramArguments.h"

namespace {

std::wstring Native(const std::string& sPath) {
    return glimforge::ToNativePath(sPath).wstring();
}

int Print(const std::vector<std::string>& arguments) {
    std::cout << "output 1" << std::endl;
    std::cerr << "errors 2" << std::endl;
    std::cout << "output 3" << std::endl;
    for (std::size_t i = 2; i < arguments.size(); ++i) {
        std::cout << "argument [" << arguments[i] << "]" << std::endl;
    }
    return static_cast<int>(std::stoul(arguments.at(1)));
}

bool IsHeld(const std::wstring& sFile) {
    const HANDLE file = CreateFileW(sFile.c_str(), GENERIC_READ,
                                    FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                                    nullptr, OPEN_EXISTING, 0, nullptr);
    if (file == INVALID_HANDLE_VALUE) {
        return GetLastError() == ERROR_SHARING_VIOLATION;
    }
    CloseHandle(file);
    return false;
}

int Wait(const std::wstring& sFile) {
    const HANDLE file =
        CreateFileW(sFile.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, 0, nullptr);
    if (file == INVALID_HANDLE_VALUE) {
        std::cerr << "cannot hold the file" << std::endl;
        return 9;
    }
    std::cout << "waiting" << std::endl;
    const std::wstring sStop = sFile + L".stop";
    for (int i = 0; i < 600 && GetFileAttributesW(sStop.c_str()) == INVALID_FILE_ATTRIBUTES; ++i) {
        Sleep(100);
    }
    CloseHandle(file);
    return 0;
}

int Start(const std::wstring& sFile) {
    std::wstring sSelf(32768, L'\0');
    sSelf.resize(GetModuleFileNameW(nullptr, sSelf.data(), static_cast<DWORD>(sSelf.size())));
    std::wstring sCommandLine = L"\"" + sSelf + L"\" wait \"" + sFile + L"\"";
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    PROCESS_INFORMATION process{};
    if (!CreateProcessW(sSelf.c_str(), sCommandLine.data(), nullptr, nullptr, FALSE,
                        DETACHED_PROCESS, nullptr, nullptr, &startup, &process)) {
        return 9;
    }
    CloseHandle(process.hThread);
    CloseHandle(process.hProcess);
    for (int i = 0; i < 300 && !IsHeld(sFile); ++i) {
        Sleep(100);
    }
    return IsHeld(sFile) ? 0 : 9;
}

}  // namespace

int main(int argc, char* argv[]) {
    glimforge::UseParentConsole();
    const std::vector<std::string> arguments = glimforge::ProgramArguments(argc, argv);
    const std::string sMode = arguments.empty() ? "" : arguments[0];
    if (sMode == "print" && arguments.size() >= 2) {
        return Print(arguments);
    }
    if (arguments.size() == 2 && sMode == "wait") {
        return Wait(Native(arguments[1]));
    }
    if (arguments.size() == 2 && sMode == "held") {
        return IsHeld(Native(arguments[1])) ? 1 : 0;
    }
    if (arguments.size() == 2 && sMode == "start") {
        return Start(Native(arguments[1]));
    }
    std::cerr << "usage: print CODE ARGUMENT... | wait FILE | held FILE | start FILE" << std::endl;
    return 9;
}
