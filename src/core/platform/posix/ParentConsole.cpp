#include "core/platform/ParentConsole.h"

namespace glimforge {

// A program here prints into the terminal it was started from as it is.
void UseParentConsole() {}

}  // namespace glimforge
