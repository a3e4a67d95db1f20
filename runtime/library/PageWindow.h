#pragma once

#include <windows.h>

#include <memory>
#include <string>

#include "engine/HtmlEngine.h"

namespace glimvane {

// Where and how a runtime window opens.
struct WindowPlacement {
    const wchar_t* pszClass = nullptr;  // one of the runtime's window classes
    std::wstring sTitle;
    DWORD dwStyle = 0;
    DWORD dwExtendedStyle = 0;
    RECT bounds = {};
    HWND parent = nullptr;  // the parent of a child window, the owner of another
};

// What the window shows: the page at sAddress through the engine, with sScreen naming
// the screen; or, without an address, sScreen drawn on its own.
struct WindowContent {
    EngineKind engine = EngineKind::WebBrowser;
    std::wstring sScreen;
    std::wstring sAddress;
};

// A window of the runtime that shows a page in its client area. The object outlives
// its window; each kind of window answers its own messages.
class PageWindow {
public:
    PageWindow() = default;
    PageWindow(const PageWindow&) = delete;
    PageWindow& operator=(const PageWindow&) = delete;
    virtual ~PageWindow();

    // Opens the window and its page; the failure's text, or an empty one.
    std::wstring Open(const WindowPlacement& placement, const WindowContent& content);

    HWND Window() const { return m_window; }

    // The page window that is the window or holds it, or nullptr.
    static PageWindow* Holding(HWND window);

    // Offers a keyboard message to the page before it is dispatched.
    bool TranslateKey(MSG& message);

protected:
    // The kind's own answer to a message; DefaultAnswer for the rest.
    virtual LRESULT Answer(UINT uMessage, WPARAM wParam, LPARAM lParam);
    LRESULT DefaultAnswer(UINT uMessage, WPARAM wParam, LPARAM lParam);

private:
    static LRESULT CALLBACK Procedure(HWND window, UINT uMessage, WPARAM wParam, LPARAM lParam);

    HWND m_window = nullptr;
    std::unique_ptr<HtmlEngine> m_engine;
    HWND m_textPanel = nullptr;  // the screen's name, when there is no page
};

}  // namespace glimvane
