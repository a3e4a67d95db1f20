#pragma once

#include <windows.h>

#include <string>

namespace glimvane {

// Everything a host asks of the runtime: reads its command line, finds its install
// folder and settings, and shows what Windows asked for. Every failure is a message
// box and an exit code (shared/RuntimeInterface.h).
DWORD RunScreenSaver(const std::wstring& sHostPath, const std::wstring& sCommandLine);

}  // namespace glimvane
