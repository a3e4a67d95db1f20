/*
 * Tells whether standard output goes to a terminal, through each system's isatty call.
 */
#include "core/platform/Terminal.h"

#include <cstdio>

#ifdef _WIN32
#include <io.h>
#else
#include <unistd.h>
#endif

namespace glimforge {

bool IsOutputTerminal() {
#ifdef _WIN32
    return _isatty(_fileno(stdout)) != 0;
#else
    return isatty(fileno(stdout)) != 0;
#endif
}

}  // namespace glimforge
