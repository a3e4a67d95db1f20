#pragma once

#include "library/RunContext.h"

namespace glimvane {

// /c: the Properties page in a window of the written size, over the owner when there
// is one; its system menu opens the About page and the help (F1 too). Without a
// Properties page, a short message says so. Answers the exit code.
DWORD ShowProperties(const RunContext& context, HWND owner);

}  // namespace glimvane
