#pragma once

namespace glimforge {

// The hourglass pointer for as long as the object lives, message boxes included;
// the normal pointer comes back on every path out of the scope.
class WaitPointer {
public:
    WaitPointer();
    ~WaitPointer();
    WaitPointer(const WaitPointer&) = delete;
    WaitPointer& operator=(const WaitPointer&) = delete;
};

// True while a WaitPointer is in force.
bool IsWaitPointerShown();

}  // namespace glimforge
