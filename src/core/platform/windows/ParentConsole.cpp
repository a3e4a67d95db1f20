#include "core/platform/ParentConsole.h"

#include <windows.h>

#include <cstdio>

namespace glimforge {

namespace {

bool HasHandle(DWORD stream) {
    const HANDLE handle = GetStdHandle(stream);
    return handle != nullptr && handle != INVALID_HANDLE_VALUE &&
           GetFileType(handle) != FILE_TYPE_UNKNOWN;
}

bool IsFileOrPipe(DWORD stream) {
    const DWORD type = GetFileType(GetStdHandle(stream));
    return type == FILE_TYPE_DISK || type == FILE_TYPE_PIPE;
}

}  // namespace

void UseParentConsole() {
    if (IsFileOrPipe(STD_OUTPUT_HANDLE) && IsFileOrPipe(STD_ERROR_HANDLE)) {
        return;
    }
    // A console's handles that a program is given (by glimforge.com, or by cmd in a batch
    // file) work only once it is attached to that console. Wine attaches a windowed
    // program started from a console by itself, and then refuses a second attachment.
    const bool bOutputGiven = HasHandle(STD_OUTPUT_HANDLE);
    const bool bErrorsGiven = HasHandle(STD_ERROR_HANDLE);
    if (!AttachConsole(ATTACH_PARENT_PROCESS) && GetLastError() != ERROR_ACCESS_DENIED) {
        return;
    }
    SetConsoleOutputCP(CP_UTF8);  // the program's texts are UTF-8
    if (!bOutputGiven) {
        std::freopen("CONOUT$", "w", stdout);
    }
    if (!bErrorsGiven) {
        std::freopen("CONOUT$", "w", stderr);
    }
}

}  // namespace glimforge
