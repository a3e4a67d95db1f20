/*
 * Picks the HTML engine from the GLIMVANE_ENGINE environment variable: EngineSwitchOfEnvironment
 * reads its text, and ChooseEngine maps that text to an EngineKind or to a failure that names the
 * value.
 */
#include "logic/EngineChoice.h"

#include <windows.h>

#include <vector>

#include "logic/WideText.h"

namespace glimvane {

EngineChoice ChooseEngine(const std::wstring& sSwitch) {
    EngineChoice choice;
    // The kind stays WebBrowser from its initialiser.
    if (sSwitch.empty() || EqualsIgnoringCase(sSwitch, L"webbrowser")) {
        choice.bKnown = true;
    } else if (EqualsIgnoringCase(sSwitch, L"diagnostic")) {
        choice.bKnown = true;
        choice.kind = EngineKind::Diagnostic;
    } else {
        choice.sFailure = std::wstring(kEngineVariable) + L" is \"" + sSwitch +
                          L"\", and names no engine: it may be \"webbrowser\" (the default) "
                          L"or \"diagnostic\".";
    }
    return choice;
}

std::wstring EngineSwitchOfEnvironment() {
    const DWORD dwLength = GetEnvironmentVariableW(kEngineVariable, nullptr, 0);
    // Zero means the variable is unset or cannot be read; both give the default engine.
    if (dwLength == 0) {
        return L"";
    }
    std::vector<wchar_t> buffer(dwLength);
    const DWORD dwCopied = GetEnvironmentVariableW(kEngineVariable, buffer.data(), dwLength);
    // The length asked for counts the terminating null, so a full copy returns one less; if the
    // value grew between the two calls the copy is dropped as empty.
    return dwCopied < dwLength ? std::wstring(buffer.data(), dwCopied) : L"";
}

}  // namespace glimvane
