/*
 * Runs the /c mode: a PropertiesSession opens the Properties page in a captioned window, adds
 * About and Help items to its system menu when the settings name those pages, and the message loop
 * runs until that window is destroyed. Each SettingsWindow hands the About and Help commands back
 * to the session, which opens About as one window owned by Properties and the help through the
 * shell. Only the Properties window ends the program; closing About leaves it running. F1 is
 * caught in the loop's filter, whichever window has focus.
 */
#include "library/SettingsWindows.h"

#include <shellapi.h>

#include <algorithm>
#include <memory>

#include "library/MessageLoop.h"
#include "library/PageWindow.h"
#include "logic/PageAddress.h"
#include "logic/WideText.h"
#include "shared/CloseRequest.h"
#include "shared/GlimvaneIds.h"
#include "shared/RuntimeInterface.h"

namespace glimvane {

namespace {

constexpr DWORD kWindowStyle = WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX;

// The window's bounds for a page area of the written size (pixels at 96 dpi), centred
// over the owner's monitor and kept within its work area.
RECT CentredBounds(const WindowSize& size, HWND owner) {
    // Example: a page area of 400 by 300 at 144 dpi becomes 600 by 450 before the frame is added.
    const UINT uDpi = GetDpiForSystem();
    RECT bounds = {0, 0, MulDiv(size.iWidth, static_cast<int>(uDpi), 96),
                   MulDiv(size.iHeight, static_cast<int>(uDpi), 96)};
    // Grows the rectangle by the caption and borders of kWindowStyle, so the page area, not the
    // whole window, keeps the scaled size.
    AdjustWindowRectEx(&bounds, kWindowStyle, FALSE, 0);
    MONITORINFO monitor = {};
    monitor.cbSize = sizeof(monitor);
    // With no owner, MONITOR_DEFAULTTOPRIMARY gives the primary monitor.
    GetMonitorInfoW(MonitorFromWindow(owner, MONITOR_DEFAULTTOPRIMARY), &monitor);
    const RECT& work = monitor.rcWork;
    // A window larger than the work area is cut down to it; example: 2000 pixels wide on a work
    // area 1920 wide at left 0 gives width 1920 at left 0.
    const LONG lWidth = std::min(bounds.right - bounds.left, work.right - work.left);
    const LONG lHeight = std::min(bounds.bottom - bounds.top, work.bottom - work.top);
    const LONG lLeft = work.left + (work.right - work.left - lWidth) / 2;
    const LONG lTop = work.top + (work.bottom - work.top - lHeight) / 2;
    return {lLeft, lTop, lLeft + lWidth, lTop + lHeight};
}

// Declared ahead because the session owns SettingsWindows and each SettingsWindow calls back into
// the session.
class SettingsWindow;

// The Properties window with its About window and the help: what the system menu and
// F1 open.
class PropertiesSession {
public:
    explicit PropertiesSession(const RunContext& context) : m_context(context) {}

    std::wstring OpenProperties(HWND owner, const std::wstring& sAddress);
    void OpenAbout();
    void OpenHelp();
    bool HasAbout() const { return !m_context.settings.sAbout.empty(); }
    bool HasHelp() const { return !m_context.settings.sHelp.empty(); }

private:
    // Refers to ShowProperties' context, which outlives the session.
    const RunContext& m_context;
    std::unique_ptr<SettingsWindow> m_properties;
    // Replaced each time About opens afresh; while its window is open, the About command only
    // brings it forward.
    std::unique_ptr<SettingsWindow> m_about;
};

// A page in a window with a caption: the close box, or the page's request, closes it;
// the Properties window's closing ends the program.
class SettingsWindow final : public PageWindow {
public:
    SettingsWindow(PropertiesSession& session, bool bEndsProgram)
        : m_session(session), m_bEndsProgram(bEndsProgram) {}

protected:
    LRESULT Answer(UINT uMessage, WPARAM wParam, LPARAM lParam) override {
        // A page's close request destroys only this window; for Properties, WM_DESTROY then ends
        // the program.
        if (uMessage == CloseRequestMessage()) {
            DestroyWindow(Window());
            return 0;
        }
        switch (uMessage) {
            case WM_SYSCOMMAND:
                // The mask drops the low four bits Windows uses in system commands, so
                // kAboutCommand and kHelpCommand must have those bits clear to match.
                if ((wParam & 0xFFF0) == kAboutCommand) {
                    m_session.OpenAbout();
                    return 0;
                }
                if ((wParam & 0xFFF0) == kHelpCommand) {
                    m_session.OpenHelp();
                    return 0;
                }
                break;
            case WM_DESTROY:
                // Breaks rather than returns, so DefaultAnswer still sees WM_DESTROY.
                if (m_bEndsProgram) {
                    PostQuitMessage(0);
                }
                break;
            default:
                break;
        }
        return DefaultAnswer(uMessage, wParam, lParam);
    }

private:
    PropertiesSession& m_session;
    bool m_bEndsProgram;
};

std::wstring PropertiesSession::OpenProperties(HWND owner, const std::wstring& sAddress) {
    m_properties = std::make_unique<SettingsWindow>(*this, true);
    WindowPlacement placement;
    placement.pszClass = kPageWindowClass;
    placement.sTitle = m_context.sName + L" Properties";
    placement.dwStyle = kWindowStyle;
    placement.bounds = CentredBounds(m_context.settings.propertiesSize, owner);
    // The /c window becomes the parent; it is null when Windows gave none.
    placement.parent = owner;
    // On failure ShowProperties reports the text and returns, and the session frees the window
    // with itself.
    const std::wstring sFailure = m_properties->Open(placement, {m_context.engine, L"Properties", sAddress});
    if (!sFailure.empty()) {
        return sFailure;
    }
    const HMENU menu = GetSystemMenu(m_properties->Window(), FALSE);
    // The separator goes in only when at least one item follows it.
    if (HasAbout() || HasHelp()) {
        AppendMenuW(menu, MF_SEPARATOR, 0, nullptr);
    }
    if (HasAbout()) {
        AppendMenuW(menu, MF_STRING, kAboutCommand, (L"&About " + m_context.sName + L"...").c_str());
    }
    if (HasHelp()) {
        AppendMenuW(menu, MF_STRING, kHelpCommand, L"&Help\tF1");
    }
    // The style has no WS_VISIBLE, so the window is shown only once its menu is complete.
    ShowWindow(m_properties->Window(), SW_SHOWNORMAL);
    SetForegroundWindow(m_properties->Window());
    return L"";
}

void PropertiesSession::OpenAbout() {
    if (m_about && m_about->Window() != nullptr) {
        SetForegroundWindow(m_about->Window());
        return;
    }
    const PageAddress page = ResolvePageAddress(m_context.settings.sAbout, m_context.sInstallFolder);
    if (!page.bFound) {
        // Failures here are only a message over Properties, which stays open; they do not end the
        // run.
        ShowMessage(m_properties->Window(), m_context.sName, L"The About page cannot be shown. " + page.sFailure,
                    MB_ICONERROR);
        return;
    }
    m_about = std::make_unique<SettingsWindow>(*this, false);
    WindowPlacement placement;
    placement.pszClass = kPageWindowClass;
    placement.sTitle = L"About " + m_context.sName;
    placement.dwStyle = kWindowStyle | WS_VISIBLE;
    // Centred over the Properties window's monitor and parented to it.
    placement.bounds = CentredBounds(m_context.settings.aboutSize, m_properties->Window());
    placement.parent = m_properties->Window();
    const std::wstring sFailure = m_about->Open(placement, {m_context.engine, L"About", page.sAddress});
    if (!sFailure.empty()) {
        // A failed About window is dropped at once, so the next About command tries afresh.
        m_about.reset();
        ShowMessage(m_properties->Window(), m_context.sName, L"The About page cannot be shown. " + sFailure,
                    MB_ICONERROR);
    }
}

void PropertiesSession::OpenHelp() {
    // The help entry is resolved again on each request, so a help file that comes or goes while
    // Properties is open is seen.
    const PageAddress page = ResolvePageAddress(m_context.settings.sHelp, m_context.sInstallFolder);
    if (!page.bFound) {
        ShowMessage(m_properties->Window(), m_context.sName, L"The help cannot be shown. " + page.sFailure,
                    MB_ICONERROR);
        return;
    }
    // With the user's browser, as any document of its kind opens.
    SHELLEXECUTEINFOW execute = {};
    execute.cbSize = sizeof(execute);
    // SEE_MASK_FLAG_NO_UI keeps the shell from showing an error box of its own, so the message
    // below is the only report.
    execute.fMask = SEE_MASK_FLAG_NO_UI;
    execute.hwnd = m_properties->Window();
    execute.lpVerb = L"open";
    execute.lpFile = page.sAddress.c_str();
    execute.nShow = SW_SHOWNORMAL;
    if (!ShellExecuteExW(&execute)) {
        ShowMessage(m_properties->Window(), m_context.sName,
                    L"The help " + page.sAddress + L" cannot be opened: " +
                        SystemMessage(HRESULT_FROM_WIN32(GetLastError())) + L".",
                    MB_ICONERROR);
    }
}

}  // namespace

DWORD ShowProperties(const RunContext& context, HWND owner) {
    // An empty Properties entry is no failure: an information box, then kExitDone.
    if (context.settings.sProperties.empty()) {
        ShowMessage(owner, context.sName, context.sName + L" has no settings to change.", MB_ICONINFORMATION);
        return kExitDone;
    }
    const PageAddress page = ResolvePageAddress(context.settings.sProperties, context.sInstallFolder);
    if (!page.bFound) {
        return ReportFailure(owner, context.sName, page.sFailure, kExitSettings);
    }
    PropertiesSession session(context);
    const std::wstring sFailure = session.OpenProperties(owner, page.sAddress);
    if (!sFailure.empty()) {
        return ReportFailure(owner, context.sName, sFailure, kExitEngine);
    }
    RunMessageLoop([&session](const MSG& message) {
        // Without a help entry, F1 is left alone.
        if (message.message == WM_KEYDOWN && message.wParam == VK_F1 && session.HasHelp()) {
            session.OpenHelp();
            return true;
        }
        return false;
    });
    return kExitDone;
}

}  // namespace glimvane
