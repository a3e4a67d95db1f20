/*
 * Message boxes for every mode: ShowMessage gives the box its owner, or puts it topmost when there
 * is none, and ReportFailure adds the "cannot be shown" line before returning the caller's exit
 * code.
 */
#include "library/RunContext.h"

namespace glimvane {

void ShowMessage(HWND owner, const std::wstring& sName, const std::wstring& sText, UINT uIcon) {
    MessageBoxW(owner, sText.c_str(), sName.c_str(),
                MB_OK | uIcon | MB_SETFOREGROUND | (owner == nullptr ? MB_TOPMOST : 0));
}

DWORD ReportFailure(HWND owner, const std::wstring& sName, const std::wstring& sWhy, DWORD dwExitCode) {
    ShowMessage(owner, sName, sName + L" cannot be shown.\r\n\r\n" + sWhy, MB_ICONERROR);
    return dwExitCode;
}

}  // namespace glimvane
