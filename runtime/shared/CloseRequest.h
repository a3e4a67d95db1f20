#pragma once

#include <windows.h>

namespace glimvane {

// The registered message with which a page asks the runtime's window that shows it to
// close; the window decides by its closing options.
UINT CloseRequestMessage();

// The runtime's window (full screen, preview, About or Properties) that is the window
// itself or holds it, or nullptr.
HWND RuntimeWindowHolding(HWND window);

// Asks to close the runtime's window that shows the page in pageWindow; when no such
// window holds it (a program of its own calls the closing control), every full-screen
// screen saver window on the desktop is asked. False when no window was asked.
bool RequestClose(HWND pageWindow);

}  // namespace glimvane
