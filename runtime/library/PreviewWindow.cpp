/*
 * Shows the preview inside the settings dialog's little monitor. ShowPreview fills the parent's
 * client area with a disabled child window, showing the configured preview page or, when none is
 * set, the screen saver's name as text. It then runs the message loop until the parent's
 * destruction takes the child with it and WM_QUIT ends the loop.
 */
#include "library/PreviewWindow.h"

#include "library/MessageLoop.h"
#include "library/PageWindow.h"
#include "logic/PageAddress.h"
#include "shared/GlimvaneIds.h"
#include "shared/RuntimeInterface.h"

namespace glimvane {

namespace {

// Destroyed with its parent, which ends the preview.
class PreviewWindow final : public PageWindow {
protected:
    LRESULT Answer(UINT uMessage, WPARAM wParam, LPARAM lParam) override {
        if (uMessage == WM_DESTROY) {
            // Ends RunMessageLoop in ShowPreview once the parent takes this window down.
            PostQuitMessage(0);
        }
        return DefaultAnswer(uMessage, wParam, lParam);
    }
};

}  // namespace

DWORD ShowPreview(const RunContext& context, HWND parent) {
    WindowContent content{context.engine, L"Preview", L""};
    // With no preview page the address stays empty, so Open draws the name alone.
    if (context.settings.sPreview.empty()) {
        content.sScreen = context.sName;
    } else {
        const PageAddress page = ResolvePageAddress(context.settings.sPreview, context.sInstallFolder);
        if (!page.bFound) {
            // An unresolvable preview page is a settings failure (kExitSettings), not an engine
            // one.
            return ReportFailure(nullptr, context.sName, page.sFailure, kExitSettings);
        }
        content.sAddress = page.sAddress;
    }
    WindowPlacement placement;
    placement.pszClass = kPreviewWindowClass;
    placement.sTitle = context.sName;
    // Disabled: clicks in the little monitor belong to the settings dialog.
    placement.dwStyle = WS_CHILD | WS_VISIBLE | WS_DISABLED;
    GetClientRect(parent, &placement.bounds);
    placement.parent = parent;
    PreviewWindow window;
    const std::wstring sFailure = window.Open(placement, content);
    if (!sFailure.empty()) {
        return ReportFailure(nullptr, context.sName, sFailure, kExitEngine);
    }
    // No filter: the preview has no closing options, and by the time the loop ends the window is
    // gone, so the destructor of window has nothing to destroy.
    RunMessageLoop(nullptr);
    return kExitDone;
}

}  // namespace glimvane
