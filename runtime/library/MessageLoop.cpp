/*
 * Runs the thread's message loop, offering each message first to an optional filter and each key
 * to the PageWindow that holds its target window.
 */
#include "library/MessageLoop.h"

#include "library/PageWindow.h"

namespace glimvane {

void RunMessageLoop(const std::function<bool(const MSG&)>& seesFirst) {
    MSG message;
    // GetMessageW returns 0 on WM_QUIT and -1 on error; both end the loop.
    while (GetMessageW(&message, nullptr, 0, 0) > 0) {
        if (seesFirst && seesFirst(message)) {
            continue;
        }
        if (message.message >= WM_KEYFIRST && message.message <= WM_KEYLAST) {
            PageWindow* pPage = PageWindow::Holding(message.hwnd);
            if (pPage != nullptr && pPage->TranslateKey(message)) {
                continue;
            }
        }
        TranslateMessage(&message);
        DispatchMessageW(&message);
    }
}

}  // namespace glimvane
