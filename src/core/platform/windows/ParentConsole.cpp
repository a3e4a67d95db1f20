#include "core/platform/ParentConsole.h"

#include <windows.h>

#include <cstdio>

namespace glimforge {

namespace {

bool IsSentElsewhere(DWORD stream) {
    const HANDLE handle = GetStdHandle(stream);
    return handle != nullptr && handle != INVALID_HANDLE_VALUE &&
           GetFileType(handle) != FILE_TYPE_UNKNOWN;
}

}  // namespace

void UseParentConsole() {
    const bool bOutputElsewhere = IsSentElsewhere(STD_OUTPUT_HANDLE);
    const bool bErrorsElsewhere = IsSentElsewhere(STD_ERROR_HANDLE);
    if ((bOutputElsewhere && bErrorsElsewhere) || !AttachConsole(ATTACH_PARENT_PROCESS)) {
        return;
    }
    SetConsoleOutputCP(CP_UTF8);  // the program's texts are UTF-8
    if (!bOutputElsewhere) {
        std::freopen("CONOUT$", "w", stdout);
    }
    if (!bErrorsElsewhere) {
        std::freopen("CONOUT$", "w", stderr);
    }
}

}  // namespace glimforge
