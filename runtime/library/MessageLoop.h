#pragma once

#include <windows.h>

#include <functional>

namespace glimvane {

// The thread's message loop until WM_QUIT. Each message goes first to seesFirst (the
// closing options), which may take it; a key then goes to the page's own keyboard
// handling, and the rest is dispatched.
void RunMessageLoop(const std::function<bool(const MSG&)>& seesFirst);

}  // namespace glimvane
