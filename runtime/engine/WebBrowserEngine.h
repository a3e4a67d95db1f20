#pragma once

#include "engine/HtmlEngine.h"

namespace glimvane {

// Windows' own HTML engine: the WebBrowser control, in place in the window.
EngineStart StartWebBrowserEngine(HWND window, const std::wstring& sAddress);

}  // namespace glimvane
