/*
 * Ties runtime windows to their PageWindow objects. Open passes this as the creation parameter;
 * Procedure stores it in GWLP_USERDATA at WM_NCCREATE and sends each later message to the virtual
 * Answer. DefaultAnswer fits the engine or the text panel on WM_SIZE and drops the engine at
 * WM_DESTROY. At WM_NCDESTROY the object's handles are cleared, so the destructor destroys only a
 * window that still exists.
 */
#include "library/PageWindow.h"

#include "engine/TextPanel.h"
#include "logic/WideText.h"
#include "shared/CloseRequest.h"
#include "shared/ServerRegistration.h"

namespace glimvane {

namespace {

void RegisterWindowClass(const wchar_t* pszClass, WNDPROC procedure) {
    WNDCLASSEXW windowClass = {};
    windowClass.cbSize = sizeof(windowClass);
    windowClass.style = CS_DBLCLKS;
    windowClass.lpfnWndProc = procedure;
    windowClass.hInstance = ThisModule();
    windowClass.hCursor = LoadCursorW(nullptr, IDC_ARROW);
    windowClass.hbrBackground = static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH));
    windowClass.lpszClassName = pszClass;
    RegisterClassExW(&windowClass);  // fails harmlessly when it is registered already
}

}  // namespace

PageWindow::~PageWindow() {
    // Null once WM_NCDESTROY has run, so a window that is already gone is not destroyed twice.
    if (m_window != nullptr) {
        DestroyWindow(m_window);
    }
}

std::wstring PageWindow::Open(const WindowPlacement& placement, const WindowContent& content) {
    RegisterWindowClass(placement.pszClass, Procedure);
    const RECT& bounds = placement.bounds;
    const HWND window = CreateWindowExW(placement.dwExtendedStyle, placement.pszClass, placement.sTitle.c_str(),
                                        placement.dwStyle, bounds.left, bounds.top, bounds.right - bounds.left,
                                        bounds.bottom - bounds.top, placement.parent, nullptr, ThisModule(), this);
    if (window == nullptr) {
        return L"Its window cannot be opened: " + SystemMessage(HRESULT_FROM_WIN32(GetLastError())) + L".";
    }
    // No address means no engine, only the screen's name; TranslateKey then takes no keys.
    if (content.sAddress.empty()) {
        m_textPanel = CreateTextPanel(window, content.sScreen, L"");
        return L"";
    }
    // On failure m_engine stays empty and the window stays open; the caller reports sFailure.
    EngineStart start = StartHtmlEngine(content.engine, window, content.sScreen, content.sAddress);
    m_engine = std::move(start.engine);
    return start.sFailure;
}

PageWindow* PageWindow::Holding(HWND window) {
    const HWND holder = RuntimeWindowHolding(window);
    if (holder == nullptr) {
        return nullptr;
    }
    DWORD dwProcess = 0;
    GetWindowThreadProcessId(holder, &dwProcess);
    // The stored pointer means something only inside this process; a window from another process
    // yields nullptr.
    return dwProcess == GetCurrentProcessId()
               ? reinterpret_cast<PageWindow*>(GetWindowLongPtrW(holder, GWLP_USERDATA))
               : nullptr;
}

bool PageWindow::TranslateKey(MSG& message) {
    return m_engine && m_engine->TranslateKey(message);
}

LRESULT PageWindow::Answer(UINT uMessage, WPARAM wParam, LPARAM lParam) {
    return DefaultAnswer(uMessage, wParam, lParam);
}

LRESULT PageWindow::DefaultAnswer(UINT uMessage, WPARAM wParam, LPARAM lParam) {
    switch (uMessage) {
        case WM_SIZE:
            if (m_engine) {
                m_engine->FitToWindow();
            } else if (m_textPanel != nullptr) {
                FitTextPanel(m_textPanel);
            }
            return 0;
        case WM_DESTROY:
            // The engine lets go of the window while it is still there.
            m_engine.reset();
            break;
        default:
            break;
    }
    return DefWindowProcW(m_window, uMessage, wParam, lParam);
}

LRESULT CALLBACK PageWindow::Procedure(HWND window, UINT uMessage, WPARAM wParam, LPARAM lParam) {
    // WM_NCCREATE is the first message carrying the creation parameters; earlier ones, such as
    // WM_GETMINMAXINFO, find no object and go to DefWindowProcW.
    if (uMessage == WM_NCCREATE) {
        auto* pPage = static_cast<PageWindow*>(reinterpret_cast<CREATESTRUCTW*>(lParam)->lpCreateParams);
        pPage->m_window = window;
        SetWindowLongPtrW(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(pPage));
    }
    auto* pPage = reinterpret_cast<PageWindow*>(GetWindowLongPtrW(window, GWLP_USERDATA));
    if (pPage == nullptr) {
        return DefWindowProcW(window, uMessage, wParam, lParam);
    }
    if (uMessage == WM_NCDESTROY) {
        // From here on any message goes to DefWindowProcW, and the child panel is already
        // destroyed.
        SetWindowLongPtrW(window, GWLP_USERDATA, 0);
        pPage->m_window = nullptr;
        pPage->m_textPanel = nullptr;
        return DefWindowProcW(window, uMessage, wParam, lParam);
    }
    return pPage->Answer(uMessage, wParam, lParam);
}

}  // namespace glimvane
