/*
 * Finds the runtime window that should get a page's close request by walking up from the page's
 * window and matching exact class names, then posts the registered close message to it.
 */
#include "shared/CloseRequest.h"

#include <cwchar>

#include "shared/GlimvaneIds.h"

namespace glimvane {

namespace {

bool HasClass(HWND window, const wchar_t* pszClass) {
    wchar_t szClass[64] = {};
    return GetClassNameW(window, szClass, 64) > 0 && std::wcscmp(szClass, pszClass) == 0;
}

BOOL CALLBACK AskScreenWindow(HWND window, LPARAM lParam) {
    if (HasClass(window, kScreenWindowClass)) {
        PostMessageW(window, CloseRequestMessage(), 0, 0);
        *reinterpret_cast<bool*>(lParam) = true;
    }
    return TRUE;
}

}  // namespace

UINT CloseRequestMessage() {
    static const UINT uMessage = RegisterWindowMessageW(kCloseRequestMessageName);
    return uMessage;
}

HWND RuntimeWindowHolding(HWND window) {
    // The window itself counts, so a runtime window passed in is its own holder.
    for (; window != nullptr; window = GetAncestor(window, GA_PARENT)) {
        if (HasClass(window, kScreenWindowClass) || HasClass(window, kPreviewWindowClass) ||
            HasClass(window, kPageWindowClass)) {
            return window;
        }
    }
    return nullptr;
}

bool RequestClose(HWND pageWindow) {
    const HWND holder = RuntimeWindowHolding(pageWindow);
    if (holder != nullptr) {
        return PostMessageW(holder, CloseRequestMessage(), 0, 0) != FALSE;
    }
    bool bAsked = false;
    // AskScreenWindow always answers TRUE, so every top-level full-screen window is asked, not
    // just the first.
    EnumWindows(AskScreenWindow, reinterpret_cast<LPARAM>(&bAsked));
    return bAsked;
}

}  // namespace glimvane
