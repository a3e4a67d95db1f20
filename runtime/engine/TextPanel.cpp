/*
 * Draws a screen's name and a line of text in a child window using plain GDI. CreateTextPanel
 * registers the class, creates the panel over the parent's whole client area, and only then
 * attaches a heap-allocated PanelText through GWLP_USERDATA. PanelProcedure paints from that text
 * and frees it at WM_NCDESTROY. FitTextPanel resizes the panel when the parent changes size.
 */
#include "engine/TextPanel.h"

#include <algorithm>

#include "shared/ServerRegistration.h"

namespace glimvane {

namespace {

constexpr wchar_t kPanelClass[] = L"GlimvaneTextPanel";
constexpr COLORREF kBackground = RGB(5, 10, 36);
constexpr COLORREF kText = RGB(255, 255, 255);

struct PanelText {
    std::wstring sHeading;
    std::wstring sLine;
};

// A negative height asks GDI for that character height in pixels rather than that cell height.
HFONT CreatePanelFont(int iHeight, int iWeight) {
    return CreateFontW(-iHeight, 0, 0, 0, iWeight, FALSE, FALSE, FALSE, DEFAULT_CHARSET,
                       OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, CLEARTYPE_QUALITY,
                       DEFAULT_PITCH | FF_SWISS, L"Arial");
}

// The heading in the upper half, the line below it; both scale with the panel.
void Paint(HWND panel, const PanelText& text) {
    PAINTSTRUCT paint;
    const HDC dc = BeginPaint(panel, &paint);
    RECT client;
    GetClientRect(panel, &client);
    const HBRUSH background = CreateSolidBrush(kBackground);
    FillRect(dc, &client, background);
    DeleteObject(background);

    const int iHeight = client.bottom - client.top;
    const int iHeadingSize = std::max(9, iHeight / 14);
    const int iLineSize = std::max(8, iHeight / 30);
    SetBkMode(dc, TRANSPARENT);
    SetTextColor(dc, kText);
    const int iMargin = std::max(4, iHeight / 40);
    RECT headingArea = {client.left + iMargin, client.top, client.right - iMargin, client.top + iHeight / 2};
    RECT lineArea = {client.left + iMargin, client.top + iHeight / 2, client.right - iMargin, client.bottom};

    const HFONT heading = CreatePanelFont(iHeadingSize, FW_BOLD);
    // Keeps the DC's original font so it can be selected back before the two created fonts are
    // deleted.
    HGDIOBJ previous = SelectObject(dc, heading);
    DrawTextW(dc, text.sHeading.c_str(), -1, &headingArea,
              DT_CENTER | DT_BOTTOM | DT_SINGLELINE | DT_END_ELLIPSIS | DT_NOPREFIX);
    const HFONT line = CreatePanelFont(iLineSize, FW_NORMAL);
    SelectObject(dc, line);
    DrawTextW(dc, text.sLine.c_str(), -1, &lineArea, DT_CENTER | DT_TOP | DT_WORDBREAK | DT_NOPREFIX);
    SelectObject(dc, previous);
    DeleteObject(heading);
    DeleteObject(line);
    EndPaint(panel, &paint);
}

LRESULT CALLBACK PanelProcedure(HWND panel, UINT uMessage, WPARAM wParam, LPARAM lParam) {
    auto* pText = reinterpret_cast<PanelText*>(GetWindowLongPtrW(panel, GWLP_USERDATA));
    switch (uMessage) {
        // Paint fills the whole client area itself, so skipping the erase avoids a flash of
        // default background.
        case WM_ERASEBKGND:
            return 1;
        // Every size depends on the height, so the whole panel is repainted; the class has no
        // CS_HREDRAW or CS_VREDRAW to do this.
        case WM_SIZE:
            InvalidateRect(panel, nullptr, FALSE);
            return 0;
        case WM_PAINT:
            // Between CreateWindowExW and SetWindowLongPtrW the text is still null; DefWindowProcW
            // validates the paint instead.
            if (pText != nullptr) {
                Paint(panel, *pText);
                return 0;
            }
            break;
        case WM_NCDESTROY:
            // The last message the panel gets; clearing the slot keeps a later read from finding
            // the freed text.
            delete pText;
            SetWindowLongPtrW(panel, GWLP_USERDATA, 0);
            break;
        default:
            break;
    }
    return DefWindowProcW(panel, uMessage, wParam, lParam);
}

void RegisterPanelClass() {
    WNDCLASSEXW windowClass = {};
    windowClass.cbSize = sizeof(windowClass);
    windowClass.lpfnWndProc = PanelProcedure;
    windowClass.hInstance = ThisModule();
    windowClass.hCursor = LoadCursorW(nullptr, IDC_ARROW);
    windowClass.lpszClassName = kPanelClass;
    RegisterClassExW(&windowClass);  // fails harmlessly when it is registered already
}

}  // namespace

HWND CreateTextPanel(HWND parent, const std::wstring& sHeading, const std::wstring& sLine) {
    RegisterPanelClass();
    RECT client;
    GetClientRect(parent, &client);
    // "Preview" with an empty line gives "Preview"; with a line the text becomes "Preview: "
    // followed by the line.
    const std::wstring sWindowText = sLine.empty() ? sHeading : sHeading + L": " + sLine;
    // Painted from the message loop, after the text is in place.
    const HWND panel = CreateWindowExW(0, kPanelClass, sWindowText.c_str(), WS_CHILD | WS_VISIBLE, 0, 0,
                                       client.right, client.bottom, parent, nullptr, ThisModule(), nullptr);
    if (panel != nullptr) {
        SetWindowLongPtrW(panel, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(new PanelText{sHeading, sLine}));
    }
    return panel;
}

void FitTextPanel(HWND panel) {
    RECT client;
    GetClientRect(GetParent(panel), &client);
    MoveWindow(panel, 0, 0, client.right, client.bottom, TRUE);
}

}  // namespace glimvane
