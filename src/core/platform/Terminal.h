#pragma once

namespace glimforge {

// True when the standard output is a console or terminal that a person reads, false when
// it goes to a file or a pipe: only a terminal shows a line redrawn in place as one line.
bool IsOutputTerminal();

}  // namespace glimforge
