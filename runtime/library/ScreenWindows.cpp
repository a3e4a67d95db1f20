/*
 * Runs the full-screen mode: resolves the startup page, opens one ScreenWindow per monitor on it,
 * hides the pointer and runs the message loop until something posts a quit. All windows share one
 * ClosingWatch, built from the settings and the pointer's position at start; the loop's filter
 * asks it about each input message, and each window asks it whether a page's close request counts.
 * One quit ends the loop for every window, which are then freed together with their vector.
 */
#include "library/ScreenWindows.h"

#include <vector>

#include "library/MessageLoop.h"
#include "library/PageWindow.h"
#include "logic/PageAddress.h"
#include "shared/CloseRequest.h"
#include "shared/GlimvaneIds.h"
#include "shared/RuntimeInterface.h"

namespace glimvane {

namespace {

// One monitor's window. Whatever ends one ends them all: the message loop stops.
class ScreenWindow final : public PageWindow {
public:
    explicit ScreenWindow(const ClosingWatch& watch) : m_watch(watch) {}

protected:
    LRESULT Answer(UINT uMessage, WPARAM wParam, LPARAM lParam) override {
        // A page's close request is swallowed unless ClosesOnPageRequest says pages may close the
        // screen saver.
        if (uMessage == CloseRequestMessage()) {
            if (m_watch.ClosesOnPageRequest()) {
                PostQuitMessage(0);
            }
            return 0;
        }
        switch (uMessage) {
            case WM_ACTIVATEAPP:
                // Another program has the screen now: the user switched away, or
                // Windows showed its own screen (Ctrl+Alt+Del).
                if (wParam == FALSE) {
                    PostQuitMessage(0);
                }
                return 0;
            case WM_CLOSE:
                PostQuitMessage(0);
                return 0;
            // Agrees to the session ending; the quit waits for WM_ENDSESSION to confirm it.
            case WM_QUERYENDSESSION:
                return TRUE;
            case WM_ENDSESSION:
                if (wParam != FALSE) {
                    PostQuitMessage(0);
                }
                return 0;
            case WM_SYSCOMMAND:
                // Windows' own screen saver start while this one runs changes nothing.
                if ((wParam & 0xFFF0) == SC_SCREENSAVE) {
                    return 0;
                }
                break;
            // Clearing the cursor keeps the pointer hidden over the window, whatever the page
            // would set.
            case WM_SETCURSOR:
                SetCursor(nullptr);
                return TRUE;
            default:
                break;
        }
        return DefaultAnswer(uMessage, wParam, lParam);
    }

private:
    // Refers to ShowScreenSaver's local watch, which outlives every window because the window
    // vector is declared after it.
    const ClosingWatch& m_watch;
};

// EnumDisplayMonitors callback: appends each monitor's rectangle to the vector passed as lParam
// and keeps the enumeration going.
BOOL CALLBACK CollectMonitor(HMONITOR, HDC, LPRECT bounds, LPARAM lParam) {
    reinterpret_cast<std::vector<RECT>*>(lParam)->push_back(*bounds);
    return TRUE;
}

}  // namespace

DWORD ShowScreenSaver(const RunContext& context) {
    const PageAddress page = ResolvePageAddress(context.settings.sStartup, context.sInstallFolder);
    if (!page.bFound) {
        return ReportFailure(nullptr, context.sName, page.sFailure, kExitSettings);
    }
    std::vector<RECT> monitors;
    EnumDisplayMonitors(nullptr, nullptr, CollectMonitor, reinterpret_cast<LPARAM>(&monitors));
    if (monitors.empty()) {
        // No monitor to tell of: one window over the whole virtual screen.
        const int iLeft = GetSystemMetrics(SM_XVIRTUALSCREEN);
        const int iTop = GetSystemMetrics(SM_YVIRTUALSCREEN);
        monitors.push_back({iLeft, iTop, iLeft + GetSystemMetrics(SM_CXVIRTUALSCREEN),
                            iTop + GetSystemMetrics(SM_CYVIRTUALSCREEN)});
    }
    POINT pointer = {};
    GetCursorPos(&pointer);
    // The start position is what kMouseMoveThreshold is measured from, so small moves after the
    // start do not close.
    const ClosingWatch watch(context.settings.closing, pointer);

    std::vector<std::unique_ptr<ScreenWindow>> windows;
    for (const RECT& bounds : monitors) {
        WindowPlacement placement;
        placement.pszClass = kScreenWindowClass;
        placement.sTitle = context.sName;
        placement.dwStyle = WS_POPUP | WS_VISIBLE;
        placement.dwExtendedStyle = WS_EX_TOPMOST | WS_EX_TOOLWINDOW;
        placement.bounds = bounds;
        // The window goes into the vector before Open, so a failure's clear() frees it with those
        // already opened.
        windows.push_back(std::make_unique<ScreenWindow>(watch));
        const std::wstring sFailure =
            windows.back()->Open(placement, {context.engine, L"Screen saver", page.sAddress});
        if (!sFailure.empty()) {
            windows.clear();
            return ReportFailure(nullptr, context.sName, sFailure, kExitEngine);
        }
    }
    // The first monitor's window takes the foreground; from then on WM_ACTIVATEAPP with FALSE
    // quits when another program takes it.
    SetForegroundWindow(windows.front()->Window());
    // Balanced by ShowCursor(TRUE) after the loop, since the display counter counts each call.
    ShowCursor(FALSE);
    // The closing options see the input before the page does.
    RunMessageLoop([&watch](const MSG& message) {
        if (watch.ClosesOn(message.message, message.pt)) {
            PostQuitMessage(0);
            return true;
        }
        return false;
    });
    ShowCursor(TRUE);
    return kExitDone;
}

}  // namespace glimvane
