// Looks at a program's window from outside, as Windows reports it to other programs:
// waits until a shown top-level window has exactly the given caption, prints its client
// size and dots per inch ("473x403 96") and exits 0; exits 1 when none is shown in time.
// Usage: window_probe CAPTION [SECONDS]   (default 60 seconds)
#include <windows.h>

#include <cstdio>
#include <cwchar>
#include <string>

namespace {

HWND ShownWindow(const std::wstring& sCaption) {
    HWND window = FindWindowW(nullptr, sCaption.c_str());
    return window != nullptr && IsWindowVisible(window) ? window : nullptr;
}

}  // namespace

int wmain(int argc, wchar_t* argv[]) {
    if (argc < 2 || argc > 3) {
        std::fputs("usage: window_probe CAPTION [SECONDS]\n", stderr);
        return 2;
    }
    // Sizes in the window's own pixels, not scaled for a program that knows no DPI.
    SetProcessDpiAwarenessContext(DPI_AWARENESS_CONTEXT_PER_MONITOR_AWARE_V2);
    const std::wstring sCaption = argv[1];
    const DWORD dwTimeout =
        1000 * static_cast<DWORD>(argc == 3 ? std::wcstoul(argv[2], nullptr, 10) : 60);
    const DWORD dwStarted = GetTickCount();
    HWND window = nullptr;
    while ((window = ShownWindow(sCaption)) == nullptr) {
        if (GetTickCount() - dwStarted > dwTimeout) {
            std::fprintf(stderr, "no window captioned \"%ls\" was shown\n", sCaption.c_str());
            return 1;
        }
        Sleep(100);
    }
    RECT client{};
    GetClientRect(window, &client);
    std::printf("%ldx%ld %u\n", client.right - client.left, client.bottom - client.top,
                GetDpiForWindow(window));
    return 0;
}
