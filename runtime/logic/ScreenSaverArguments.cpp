/*
 * Reads a screen saver's command line into a mode and an optional window. ArgumentsOfCommandLine
 * splits the text the shell's way and drops the program's path; ReadScreenSaverArguments then
 * takes one switch, with its window number either after a colon or as the next argument, and
 * refuses anything else with a message listing the switches. Understood and Refused build its two
 * kinds of result.
 */
#include "logic/ScreenSaverArguments.h"

#include <shellapi.h>

#include <cstdint>
#include <cwctype>

namespace glimvane {

namespace {

// A window handle as Windows writes it on a command line: a decimal number.
bool ReadWindowHandle(const std::wstring& sText, HWND& window) {
    // Twenty digits are the most a 64-bit value has, so longer text is refused before the loop.
    if (sText.empty() || sText.size() > 20) {
        return false;
    }
    std::uint64_t iValue = 0;
    for (const wchar_t c : sText) {
        if (c < L'0' || c > L'9') {
            return false;
        }
        const std::uint64_t iDigit = static_cast<std::uint64_t>(c - L'0');
        // Refuses before multiplying when the next digit would overflow 64 bits; example:
        // 18446744073709551615 is taken, 18446744073709551616 is not.
        if (iValue > (UINT64_MAX - iDigit) / 10) {
            return false;
        }
        iValue = iValue * 10 + iDigit;
    }
    // Zero is no window, so "0" is refused like any other text.
    if (iValue == 0) {
        return false;
    }
    window = reinterpret_cast<HWND>(static_cast<std::uintptr_t>(iValue));
    return true;
}

ArgumentsReading Refused(const std::wstring& sWhy) {
    ArgumentsReading reading;
    reading.sFailure = sWhy +
                       L" A screen saver takes /s (show it), /p HWND (preview it in that "
                       L"window), /c or /c:HWND (its settings) or /a (nothing).";
    return reading;
}

ArgumentsReading Understood(ScreenSaverMode mode, HWND window = nullptr) {
    ArgumentsReading reading;
    reading.bUnderstood = true;
    reading.arguments.mode = mode;
    reading.arguments.window = window;
    return reading;
}

}  // namespace

ArgumentsReading ReadScreenSaverArguments(const std::vector<std::wstring>& arguments) {
    // No argument at all means Configure with no owner.
    if (arguments.empty()) {
        return Understood(ScreenSaverMode::Configure);
    }
    const std::wstring& sFirst = arguments[0];
    if (sFirst.size() < 2 || (sFirst[0] != L'/' && sFirst[0] != L'-')) {
        return Refused(L"The argument \"" + sFirst + L"\" is not one a screen saver takes.");
    }
    // The switch letter in either case, after "/" or "-": "/S" and "-s" read alike.
    const wchar_t cLetter = static_cast<wchar_t>(std::towlower(sFirst[1]));
    // What follows the letter: ":1234" in the same argument, or the next argument.
    std::wstring sWindow;
    size_t iUsed = 1;
    // Example: "/c:1234" gives "1234" and uses one argument; "/c:" gives nothing, which means no
    // window.
    if (sFirst.size() > 2) {
        if (sFirst[2] != L':') {
            return Refused(L"The argument \"" + sFirst + L"\" is not one a screen saver takes.");
        }
        sWindow = sFirst.substr(3);
    } else if (arguments.size() > 1 && cLetter != L's') {
        sWindow = arguments[1];
        iUsed = 2;
    }
    HWND window = nullptr;
    const bool bHasWindow = !sWindow.empty();
    // What follows /a is never read as a number, so it cannot be refused here.
    if (bHasWindow && cLetter != L'a' && !ReadWindowHandle(sWindow, window)) {
        return Refused(L"\"" + sWindow + L"\" after \"" + sFirst + L"\" is not a window's number.");
    }
    switch (cLetter) {
        case L's':
            // "/s:5" and "/s:" are refused here, as /s takes no window.
            if (sFirst.size() > 2) {
                return Refused(L"The argument \"" + sFirst + L"\" is not one a screen saver takes.");
            }
            break;
        case L'p':
            // Example: "/p" alone or "/p:" is refused; "/p 1234" reads window 1234.
            if (!bHasWindow) {
                return Refused(L"/p needs the number of the window to show the preview in.");
            }
            break;
        case L'c':
            break;
        // /a returns before the count check below, so extra arguments after it are not refused.
        case L'a':
            // Windows 95's password change, which Windows now does itself.
            return Understood(ScreenSaverMode::ChangePassword);
        default:
            return Refused(L"The argument \"" + sFirst + L"\" is not one a screen saver takes.");
    }
    // iUsed counts the switch and any window argument taken; anything beyond those is refused.
    if (arguments.size() > iUsed) {
        return Refused(L"The argument \"" + arguments[iUsed] + L"\" is one too many.");
    }
    const ScreenSaverMode mode = cLetter == L's'   ? ScreenSaverMode::Show
                                 : cLetter == L'p' ? ScreenSaverMode::Preview
                                                   : ScreenSaverMode::Configure;
    return Understood(mode, window);
}

std::vector<std::wstring> ArgumentsOfCommandLine(const std::wstring& sCommandLine) {
    std::vector<std::wstring> arguments;
    int iCount = 0;
    wchar_t** ppArguments = CommandLineToArgvW(sCommandLine.c_str(), &iCount);
    // A failed split gives no arguments, which then read as Configure.
    if (ppArguments == nullptr) {
        return arguments;
    }
    // Starts at 1 so the program's path, CommandLineToArgvW's first entry, is not read as a
    // switch.
    for (int i = 1; i < iCount; ++i) {
        arguments.emplace_back(ppArguments[i]);
    }
    // Each string has been copied into the vector before the array is freed.
    LocalFree(ppArguments);
    return arguments;
}

}  // namespace glimvane
