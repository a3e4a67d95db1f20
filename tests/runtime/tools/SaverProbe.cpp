// Looks at the screen saver's windows from outside, as Windows reports them to another
// program, and plays the programs that start a screen saver. One line a fact, in UTF-8.
//   saver_probe window CLASS SECONDS [CAPTION]
//                                        waits for a shown top-level window of the class
//                                        (and caption); prints "window HWND", "bounds L T W H",
//                                        "client W H", "caption ..." and "text ..." (the
//                                        text its first child draws); exit 1 when none
//   saver_probe message SECONDS          waits for a message box; prints "caption ..."
//                                        and "text ...", then presses its button
//   saver_probe parent                   a window to preview in: prints "window HWND",
//                                        runs until it is closed
//   saver_probe preview HWND SECONDS     waits for the preview inside the window HWND;
//                                        prints "client W H", "text ..." and "painted yes"
//                                        once nothing of it waits to be painted
//   saver_probe post HWND close|about    closes the window, or asks for its About window
//   saver_probe first-frame PROGRAM ARGUMENTS...
//                                        starts the screen saver and prints
//                                        "first-frame MS": the milliseconds until its
//                                        window has drawn its first frame; then closes it
//                                        and prints "exit CODE"
#include <windows.h>

#include <cstdio>
#include <cwchar>
#include <string>

#include "shared/GlimvaneIds.h"

namespace {

void Print(const std::wstring& sLine) {
    const std::wstring sText = sLine + L"\n";
    const int iBytes = WideCharToMultiByte(CP_UTF8, 0, sText.c_str(), static_cast<int>(sText.size()), nullptr, 0,
                                           nullptr, nullptr);
    std::string sBytes(static_cast<size_t>(iBytes), '\0');
    WideCharToMultiByte(CP_UTF8, 0, sText.c_str(), static_cast<int>(sText.size()), sBytes.data(), iBytes, nullptr,
                        nullptr);
    std::fwrite(sBytes.data(), 1, sBytes.size(), stdout);
    std::fflush(stdout);
}

std::wstring TextOf(HWND window) {
    wchar_t szText[4096] = {};
    GetWindowTextW(window, szText, 4096);
    return szText;
}

std::wstring Number(UINT_PTR iValue) {
    return std::to_wstring(iValue);
}

HWND HandleOf(const wchar_t* pszText) {
    return reinterpret_cast<HWND>(static_cast<UINT_PTR>(std::wcstoull(pszText, nullptr, 10)));
}

// Calls find every tenth of a second until it answers a window or the time is up.
template <typename Find>
HWND WaitFor(DWORD dwSeconds, Find find) {
    const ULONGLONG started = GetTickCount64();
    for (;;) {
        const HWND window = find();
        if (window != nullptr) {
            return window;
        }
        if (GetTickCount64() - started > dwSeconds * 1000ULL) {
            return nullptr;
        }
        Sleep(100);
    }
}

struct Search {
    const wchar_t* pszClass;
    const wchar_t* pszCaption;  // nullptr: any
    DWORD dwProcess;            // 0: any
    HWND found;
};

BOOL CALLBACK FindShown(HWND window, LPARAM lParam) {
    auto* pSearch = reinterpret_cast<Search*>(lParam);
    wchar_t szClass[64] = {};
    GetClassNameW(window, szClass, 64);
    DWORD dwProcess = 0;
    GetWindowThreadProcessId(window, &dwProcess);
    if (std::wcscmp(szClass, pSearch->pszClass) == 0 && IsWindowVisible(window) &&
        (pSearch->pszCaption == nullptr || TextOf(window) == pSearch->pszCaption) &&
        (pSearch->dwProcess == 0 || pSearch->dwProcess == dwProcess)) {
        pSearch->found = window;
        return FALSE;
    }
    return TRUE;
}

HWND FindShownWindow(const wchar_t* pszClass, const wchar_t* pszCaption = nullptr, DWORD dwProcess = 0) {
    Search search = {pszClass, pszCaption, dwProcess, nullptr};
    EnumWindows(FindShown, reinterpret_cast<LPARAM>(&search));
    return search.found;
}

void PrintClient(HWND window) {
    RECT client;
    GetClientRect(window, &client);
    Print(L"client " + Number(static_cast<UINT_PTR>(client.right)) + L" " + Number(static_cast<UINT_PTR>(client.bottom)));
}

int ShowWindowFacts(const wchar_t* pszClass, DWORD dwSeconds, const wchar_t* pszCaption) {
    const HWND window = WaitFor(dwSeconds, [&] { return FindShownWindow(pszClass, pszCaption); });
    if (window == nullptr) {
        Print(L"no window of the class " + std::wstring(pszClass));
        return 1;
    }
    Sleep(200);  // its page in place
    RECT bounds;
    GetWindowRect(window, &bounds);
    Print(L"window " + Number(reinterpret_cast<UINT_PTR>(window)));
    Print(L"bounds " + std::to_wstring(bounds.left) + L" " + std::to_wstring(bounds.top) + L" " +
          std::to_wstring(bounds.right - bounds.left) + L" " + std::to_wstring(bounds.bottom - bounds.top));
    PrintClient(window);
    Print(L"caption " + TextOf(window));
    Print(L"text " + TextOf(GetWindow(window, GW_CHILD)));
    return 0;
}

int AnswerMessageBox(DWORD dwSeconds) {
    const HWND box = WaitFor(dwSeconds, [] { return FindShownWindow(L"#32770"); });
    if (box == nullptr) {
        Print(L"no message box");
        return 1;
    }
    Print(L"caption " + TextOf(box));
    Print(L"text " + TextOf(GetDlgItem(box, 0xFFFF)));
    PostMessageW(box, WM_COMMAND, IDOK, 0);
    return 0;
}

LRESULT CALLBACK ParentProcedure(HWND window, UINT uMessage, WPARAM wParam, LPARAM lParam) {
    if (uMessage == WM_DESTROY) {
        PostQuitMessage(0);
        return 0;
    }
    return DefWindowProcW(window, uMessage, wParam, lParam);
}

// A window like the little monitor of Windows' screen saver settings.
int RunParent() {
    WNDCLASSW windowClass = {};
    windowClass.lpfnWndProc = ParentProcedure;
    windowClass.hInstance = GetModuleHandleW(nullptr);
    windowClass.hbrBackground = static_cast<HBRUSH>(GetStockObject(GRAY_BRUSH));
    windowClass.lpszClassName = L"SaverProbeParent";
    RegisterClassW(&windowClass);
    RECT bounds = {0, 0, 152, 112};
    AdjustWindowRect(&bounds, WS_OVERLAPPEDWINDOW, FALSE);
    const HWND window = CreateWindowW(L"SaverProbeParent", L"Preview parent", WS_OVERLAPPEDWINDOW | WS_CLIPCHILDREN | WS_VISIBLE, 40,
                                      40, bounds.right - bounds.left, bounds.bottom - bounds.top, nullptr, nullptr,
                                      windowClass.hInstance, nullptr);
    Print(L"window " + Number(reinterpret_cast<UINT_PTR>(window)));
    MSG message;
    while (GetMessageW(&message, nullptr, 0, 0) > 0) {
        DispatchMessageW(&message);
    }
    return 0;
}

int ShowPreviewFacts(HWND parent, DWORD dwSeconds) {
    const HWND preview = WaitFor(dwSeconds, [&] { return FindWindowExW(parent, nullptr, glimvane::kPreviewWindowClass, nullptr); });
    if (preview == nullptr) {
        Print(L"no preview in the window");
        return 1;
    }
    Sleep(200);
    PrintClient(preview);
    const HWND panel = GetWindow(preview, GW_CHILD);
    Print(L"text " + TextOf(panel));
    const HWND painted = WaitFor(dwSeconds, [&] {
        return panel != nullptr && !GetUpdateRect(panel, nullptr, FALSE) ? panel : nullptr;
    });
    Print(painted != nullptr ? L"painted yes" : L"painted no");
    return 0;
}

int Post(HWND window, const std::wstring& sWhat) {
    const BOOL bPosted = sWhat == L"about" ? PostMessageW(window, WM_SYSCOMMAND, glimvane::kAboutCommand, 0)
                                           : PostMessageW(window, WM_CLOSE, 0, 0);
    return bPosted ? 0 : 1;
}

// A frame is drawn when the screen shows, at the window's corner, the colour the
// diagnostic engine paints (night blue) rather than what was there before.
bool HasDrawnFrame(HWND window) {
    RECT bounds;
    GetWindowRect(window, &bounds);
    const HDC screen = GetDC(nullptr);
    const COLORREF colour = GetPixel(screen, bounds.left + 2, bounds.top + 2);
    ReleaseDC(nullptr, screen);
    return colour == RGB(5, 10, 36);
}

int MeasureFirstFrame(int argc, wchar_t* argv[]) {
    std::wstring sCommandLine = L"\"" + std::wstring(argv[2]) + L"\"";
    for (int i = 3; i < argc; ++i) {
        sCommandLine += L" " + std::wstring(argv[i]);
    }
    STARTUPINFOW startup = {};
    startup.cb = sizeof(startup);
    PROCESS_INFORMATION process = {};
    LARGE_INTEGER frequency, started, now;
    QueryPerformanceFrequency(&frequency);
    QueryPerformanceCounter(&started);
    if (!CreateProcessW(nullptr, sCommandLine.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup,
                        &process)) {
        Print(L"cannot start " + std::wstring(argv[2]));
        return 1;
    }
    HWND window = nullptr;
    for (;;) {
        window = FindShownWindow(glimvane::kScreenWindowClass, nullptr, process.dwProcessId);
        if (window != nullptr && HasDrawnFrame(window)) {
            break;
        }
        if (WaitForSingleObject(process.hProcess, 1) == WAIT_OBJECT_0) {
            Print(L"the screen saver ended without a frame");
            return 1;
        }
    }
    QueryPerformanceCounter(&now);
    Print(L"first-frame " + Number(static_cast<UINT_PTR>((now.QuadPart - started.QuadPart) * 1000 / frequency.QuadPart)));
    PostMessageW(window, WM_CLOSE, 0, 0);
    WaitForSingleObject(process.hProcess, 10000);
    DWORD dwExitCode = 0;
    GetExitCodeProcess(process.hProcess, &dwExitCode);
    Print(L"exit " + Number(dwExitCode));
    CloseHandle(process.hThread);
    CloseHandle(process.hProcess);
    return 0;
}

}  // namespace

int wmain(int argc, wchar_t* argv[]) {
    // The windows' true pixels, not scaled for a program that knows no DPI.
    SetProcessDpiAwarenessContext(DPI_AWARENESS_CONTEXT_PER_MONITOR_AWARE_V2);
    const std::wstring sCommand = argc > 1 ? argv[1] : L"";
    if (sCommand == L"window" && (argc == 4 || argc == 5)) {
        return ShowWindowFacts(argv[2], static_cast<DWORD>(std::wcstoul(argv[3], nullptr, 10)),
                               argc == 5 ? argv[4] : nullptr);
    }
    if (sCommand == L"message" && argc == 3) {
        return AnswerMessageBox(static_cast<DWORD>(std::wcstoul(argv[2], nullptr, 10)));
    }
    if (sCommand == L"parent" && argc == 2) {
        return RunParent();
    }
    if (sCommand == L"preview" && argc == 4) {
        return ShowPreviewFacts(HandleOf(argv[2]), static_cast<DWORD>(std::wcstoul(argv[3], nullptr, 10)));
    }
    if (sCommand == L"post" && argc == 4) {
        return Post(HandleOf(argv[2]), argv[3]);
    }
    if (sCommand == L"first-frame" && argc >= 3) {
        return MeasureFirstFrame(argc, argv);
    }
    std::fputs("usage: saver_probe window CLASS SECONDS [CAPTION] | message SECONDS | parent | preview HWND SECONDS |\n"
               "       post HWND close|about | first-frame PROGRAM ARGUMENTS...\n",
               stderr);
    return 2;
}
