#pragma once

#include <windows.h>

// What the host, its runtime and the closing control know of each other. Installed
// screen savers depend on these: never change one.
namespace glimvane {

// The runtime object of glimvane.dll, which every host creates.
extern const CLSID kRuntimeClassId;
extern const IID kRuntimeInterfaceId;

// The closing control of qmkinetx.ocx.
extern const CLSID kCloseControlClassId;
inline constexpr wchar_t kCloseControlProgId[] = L"QMKInternet.CloseScreenSaver";
inline constexpr wchar_t kCloseControlMethod[] = L"CloseScreenSaver";

// A page asks the window that shows it to close with this registered message.
inline constexpr wchar_t kCloseRequestMessageName[] = L"Glimvane.CloseRequest";

// The runtime's windows: the full screen, the preview inside another program's
// window, and the About and Properties windows.
inline constexpr wchar_t kScreenWindowClass[] = L"GlimvaneScreen";
inline constexpr wchar_t kPreviewWindowClass[] = L"GlimvanePreview";
inline constexpr wchar_t kPageWindowClass[] = L"GlimvanePage";

// System menu commands of the Properties window (multiples of 16, below 0xF000).
inline constexpr UINT kAboutCommand = 0x1000;
inline constexpr UINT kHelpCommand = 0x1010;

}  // namespace glimvane
