#pragma once

#include "library/RunContext.h"

namespace glimvane {

// /p HWND: the preview page inside the parent window (the little monitor of Windows'
// screen saver settings), taking no input, until the parent goes. Without a preview
// page the screen saver's name stands there. Answers the exit code.
DWORD ShowPreview(const RunContext& context, HWND parent);

}  // namespace glimvane
