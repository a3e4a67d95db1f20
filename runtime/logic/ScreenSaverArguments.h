#pragma once

#include <windows.h>

#include <string>
#include <vector>

namespace glimvane {

// What Windows asks of a screen saver on its command line.
enum class ScreenSaverMode {
    Show,        // /s: full screen
    Preview,     // /p HWND: inside the given window
    Configure,   // /c, /c:HWND or no argument: the Properties screen
    ChangePassword,  // /a: nothing to do
};

struct ScreenSaverArguments {
    ScreenSaverMode mode = ScreenSaverMode::Configure;
    HWND window = nullptr;  // the preview's parent, or the Properties window's owner
};

struct ArgumentsReading {
    bool bUnderstood = false;
    ScreenSaverArguments arguments;
    std::wstring sFailure;  // why not, when not understood
};

// The arguments after the program's name. Windows passes "/s", "/p 1234", "/c:1234";
// a dash for the slash, other letter case and "/p:1234" or "/c 1234" are taken too.
ArgumentsReading ReadScreenSaverArguments(const std::vector<std::wstring>& arguments);

// A command line split as Windows splits one; the program's name is left out.
std::vector<std::wstring> ArgumentsOfCommandLine(const std::wstring& sCommandLine);

}  // namespace glimvane
