/*
 * True when standard output goes to a terminal, not to a file or pipe.
 */
#include "core/platform/Terminal.h"

#include <unistd.h>

#include <cstdio>

namespace glimforge {

bool IsOutputTerminal() {
    return isatty(fileno(stdout)) != 0;
}

}  // namespace glimforge
