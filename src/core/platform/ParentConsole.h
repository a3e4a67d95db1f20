#pragma once

namespace glimforge {

// Makes what the program prints reach the console it was started from. A Windows
// program with windows has no console of its own, so it borrows its parent's unless
// its output is already sent elsewhere; on other systems there is nothing to do.
void UseParentConsole();

}  // namespace glimforge
