#pragma once

#include <windows.h>

#include <memory>
#include <string>

#include "logic/EngineChoice.h"

namespace glimvane {

// A page shown in the client area of one of the runtime's windows. A page's request to
// close (window.close(), window.external.CloseScreenSaver() or the closing control)
// reaches that window as the registered close-request message; the window decides.
class HtmlEngine {
public:
    virtual ~HtmlEngine() = default;

    // Fits the page to the window's client area after the window changed size.
    virtual void FitToWindow() = 0;

    // Offers a keyboard message to the page's own keyboard handling (Tab between a
    // form's fields) before it is dispatched; true when the page took it.
    virtual bool TranslateKey(MSG& message) = 0;
};

struct EngineStart {
    std::unique_ptr<HtmlEngine> engine;
    std::wstring sFailure;  // why there is no engine
};

// Shows the page at sAddress (a file path or a web address) in the window. sScreen
// names the screen ("Screen saver", "Preview", "About", "Properties"): the diagnostic
// engine draws it with the address.
EngineStart StartHtmlEngine(EngineKind kind, HWND window, const std::wstring& sScreen,
                            const std::wstring& sAddress);

}  // namespace glimvane
