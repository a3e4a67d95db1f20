/*
 * Tells whether standard output is a terminal.
 */
#include "core/platform/Terminal.h"

#include <io.h>

#include <cstdio>

namespace glimforge {

bool IsOutputTerminal() {
    return _isatty(_fileno(stdout)) != 0;
}

}  // namespace glimforge
