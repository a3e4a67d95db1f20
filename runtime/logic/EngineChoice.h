#pragma once

#include <string>

namespace glimvane {

// The HTML engine a screen saver shows its pages with: Windows' own (the WebBrowser
// control), or the diagnostic one, which draws each screen's name and address with
// plain GDI so that everything but the page itself can be tried where Windows' engine
// cannot run (under Wine).
enum class EngineKind { WebBrowser, Diagnostic };

// The switch: the environment variable GLIMVANE_ENGINE, "diagnostic" or "webbrowser"
// in any letter case; unset or empty means the WebBrowser engine.
inline constexpr wchar_t kEngineVariable[] = L"GLIMVANE_ENGINE";

struct EngineChoice {
    bool bKnown = false;
    EngineKind kind = EngineKind::WebBrowser;
    std::wstring sFailure;  // the unknown value named, when not known
};

EngineChoice ChooseEngine(const std::wstring& sSwitch);

// The switch as the environment sets it for this process.
std::wstring EngineSwitchOfEnvironment();

}  // namespace glimvane
