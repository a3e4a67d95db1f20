/*
 * Picks the engine for a window. The WebBrowser kind is handed to StartWebBrowserEngine; any other
 * kind gets a text panel showing the screen's name and the address, wrapped as a DiagnosticEngine.
 */
#include "engine/HtmlEngine.h"

#include "engine/TextPanel.h"
#include "engine/WebBrowserEngine.h"

namespace glimvane {

namespace {

// The diagnostic engine: no page, but the screen's name and the address it would show.
class DiagnosticEngine final : public HtmlEngine {
public:
    explicit DiagnosticEngine(HWND panel) : m_panel(panel) {}

    void FitToWindow() override { FitTextPanel(m_panel); }

    // Never takes a key, so every keyboard message goes on to TranslateMessage and dispatch.
    bool TranslateKey(MSG&) override { return false; }

private:
    HWND m_panel;
};

}  // namespace

EngineStart StartHtmlEngine(EngineKind kind, HWND window, const std::wstring& sScreen,
                            const std::wstring& sAddress) {
    if (kind == EngineKind::WebBrowser) {
        return StartWebBrowserEngine(window, sAddress);
    }
    EngineStart start;
    const HWND panel = CreateTextPanel(window, sScreen, sAddress);
    // Without a panel there is no engine, only the failure text.
    if (panel == nullptr) {
        start.sFailure = L"The diagnostic engine cannot draw in the window.";
    } else {
        start.engine = std::make_unique<DiagnosticEngine>(panel);
    }
    return start;
}

}  // namespace glimvane
