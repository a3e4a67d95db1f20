// The screen saver host, name.scr: one copy for every installed screen saver, under its
// name. It hands its own path and its command line to the shared runtime
// (glimvane.dll), which it finds through the runtime's registration, and ends with the
// runtime's exit code. It keeps to the system's functions, so that it stays small.
#include <objbase.h>
#include <windows.h>

#include "shared/GlimvaneIds.h"
#include "shared/RuntimeInterface.h"

namespace {

constexpr DWORD kLongestPath = 32768;

// The screen saver's name, its file name without the extension, in place.
const wchar_t* NameOf(wchar_t* pszPath) {
    wchar_t* pszName = pszPath;
    wchar_t* pszDot = nullptr;
    for (wchar_t* p = pszPath; *p != L'\0'; ++p) {
        if (*p == L'\\' || *p == L'/') {
            pszName = p + 1;
            pszDot = nullptr;
        } else if (*p == L'.') {
            pszDot = p;
        }
    }
    if (pszDot != nullptr && pszDot != pszName) {
        *pszDot = L'\0';
    }
    return pszName;
}

// The runtime could not be had or failed: says so with the system's reason.
DWORD ReportRuntimeFailure(const wchar_t* pszHostPath, HRESULT hr) {
    wchar_t szPath[kLongestPath];
    lstrcpynW(szPath, pszHostPath, kLongestPath);
    const wchar_t* pszName = NameOf(szPath);
    wchar_t* pszReason = nullptr;
    FormatMessageW(FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS,
                   nullptr, static_cast<DWORD>(hr), 0, reinterpret_cast<wchar_t*>(&pszReason), 0, nullptr);
    wchar_t szNumber[16];
    wsprintfW(szNumber, L"0x%08lX", static_cast<unsigned long>(hr));
    const DWORD_PTR arguments[] = {reinterpret_cast<DWORD_PTR>(pszName),
                                   reinterpret_cast<DWORD_PTR>(pszReason != nullptr ? pszReason : L""),
                                   reinterpret_cast<DWORD_PTR>(szNumber)};
    wchar_t* pszText = nullptr;
    FormatMessageW(FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_STRING | FORMAT_MESSAGE_ARGUMENT_ARRAY,
                   L"%1 cannot be shown.\r\n\r\nThe Glimvane screen saver runtime (glimvane.dll) is not "
                   L"installed or not registered, or it failed: %2(%3). Install %1 again with its setup "
                   L"program.",
                   0, 0, reinterpret_cast<wchar_t*>(&pszText), 0, reinterpret_cast<va_list*>(const_cast<DWORD_PTR*>(arguments)));
    MessageBoxW(nullptr, pszText != nullptr ? pszText : L"The Glimvane screen saver runtime cannot be started.",
                pszName, MB_OK | MB_ICONERROR | MB_SETFOREGROUND | MB_TOPMOST);
    LocalFree(pszText);
    LocalFree(pszReason);
    return glimvane::kExitEngine;
}

}  // namespace

int WINAPI wWinMain(HINSTANCE, HINSTANCE, PWSTR, int) {
    wchar_t szHostPath[kLongestPath];
    if (GetModuleFileNameW(nullptr, szHostPath, kLongestPath) == 0) {
        return static_cast<int>(glimvane::kExitEngine);
    }
    // Windows may start a screen saver by its short name; the long one is its name.
    GetLongPathNameW(szHostPath, szHostPath, kLongestPath);

    HRESULT hr = CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED);
    if (FAILED(hr)) {
        return static_cast<int>(ReportRuntimeFailure(szHostPath, hr));
    }
    glimvane::IScreenSaverRuntime* pRuntime = nullptr;
    hr = CoCreateInstance(glimvane::kRuntimeClassId, nullptr, CLSCTX_INPROC_SERVER, glimvane::kRuntimeInterfaceId,
                          reinterpret_cast<void**>(&pRuntime));
    DWORD dwExitCode = glimvane::kExitEngine;
    if (SUCCEEDED(hr)) {
        hr = pRuntime->Run(szHostPath, GetCommandLineW(), &dwExitCode);
        pRuntime->Release();
    }
    if (FAILED(hr)) {
        dwExitCode = ReportRuntimeFailure(szHostPath, hr);
    }
    CoUninitialize();
    return static_cast<int>(dwExitCode);
}
