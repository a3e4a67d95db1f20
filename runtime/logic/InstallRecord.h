#pragma once

#include <windows.h>

#include <string>

namespace glimvane {

// Where the setup program records each screen saver's install folder: a value named
// after the installed file ("Night Sky.scr") under this key of HKEY_LOCAL_MACHINE,
// written by setup and removed by its uninstaller. Only administrators write there.
inline constexpr wchar_t kInstallRecordKey[] = L"Software\\Glimvane\\Screen Savers";

struct InstallFolder {
    bool bFound = false;
    std::wstring sFolder;
    std::wstring sFailure;  // why there is none, when not found
};

// The install folder recorded for the screen saver file sHostFileName under the key
// (kInstallRecordKey of HKEY_LOCAL_MACHINE for the installed screen saver); it must exist.
InstallFolder FindInstallFolder(HKEY root, const std::wstring& sKey,
                                const std::wstring& sHostFileName);

// The screen saver's name: its file name without the extension.
std::wstring ScreenSaverNameOf(const std::wstring& sHostFileName);

// The settings file in the install folder: the screen saver's name with ".ini".
std::wstring SettingsFileOf(const std::wstring& sInstallFolder, const std::wstring& sName);

}  // namespace glimvane
