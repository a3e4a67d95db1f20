#pragma once

#include <windows.h>

#include <string>

namespace glimvane {

// A child window that covers its parent's client area and draws a heading and a line
// below it, white on night blue, with plain GDI. Its window text is "heading: line"
// (or the heading alone), which other programs can read.
HWND CreateTextPanel(HWND parent, const std::wstring& sHeading, const std::wstring& sLine);

// Fits the panel to its parent's client area.
void FitTextPanel(HWND panel);

}  // namespace glimvane
