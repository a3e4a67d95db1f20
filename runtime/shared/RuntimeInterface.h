#pragma once

#include <unknwn.h>

namespace glimvane {

// The one call between a host (name.scr) and the shared runtime (glimvane.dll): the
// host hands over its own path and its command line, the runtime does the rest and
// answers the exit code. A changed call needs a new interface identity.
struct IScreenSaverRuntime : public IUnknown {
    virtual HRESULT STDMETHODCALLTYPE Run(LPCWSTR pszHostPath, LPCWSTR pszCommandLine,
                                          DWORD* pdwExitCode) = 0;
};

// The host's exit codes, which the runtime answers too.
inline constexpr DWORD kExitDone = 0;
inline constexpr DWORD kExitCommandLine = 2;  // an argument no screen saver takes
inline constexpr DWORD kExitSettings = 3;     // not installed, or its settings missing or damaged
inline constexpr DWORD kExitEngine = 4;       // the runtime or the HTML engine cannot start

}  // namespace glimvane
