#pragma once

#include "library/RunContext.h"

namespace glimvane {

// /s: the startup page full screen, in a borderless topmost window on every monitor,
// the pointer hidden, until a closing option, the system or a page ends it. Answers
// the exit code.
DWORD ShowScreenSaver(const RunContext& context);

}  // namespace glimvane
