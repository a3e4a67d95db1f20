#pragma once

#include <windows.h>

#include <string>

#include "logic/EngineChoice.h"
#include "logic/SettingsFile.h"

namespace glimvane {

// What every mode of the screen saver starts from, once the settings are read.
struct RunContext {
    std::wstring sName;           // the screen saver's name: its file name without ".scr"
    std::wstring sInstallFolder;  // where its pages and settings file lie
    ScreenSaverSettings settings;
    EngineKind engine = EngineKind::WebBrowser;
};

// A message box titled with the screen saver's name, over the owner when there is one
// and on top of everything when there is none. uIcon is one of the MB_ICON values.
void ShowMessage(HWND owner, const std::wstring& sName, const std::wstring& sText, UINT uIcon);

// Says that the screen saver cannot be shown, and why; answers the exit code.
DWORD ReportFailure(HWND owner, const std::wstring& sName, const std::wstring& sWhy, DWORD dwExitCode);

}  // namespace glimvane
