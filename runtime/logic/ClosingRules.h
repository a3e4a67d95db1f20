#pragma once

#include <windows.h>

#include <optional>

namespace glimvane {

// The four closing options of the settings file (page 6 of the wizard).
struct ClosingOptions {
    bool bMouseMove = false;
    bool bMouseClick = false;
    bool bKeyPress = false;
    bool bPageRequest = false;
};

// What the user did that may end the screen saver.
enum class UserAction { MouseMove, MouseClick, KeyPress };

// The options in force: when none is on, nobody could close the screen saver, and a
// key press does.
ClosingOptions EffectiveClosingOptions(const ClosingOptions& options);

// The action a window message stands for, if any: a button or the wheel is a click,
// a key or a system key (Alt with another key) a key press.
std::optional<UserAction> UserActionOf(UINT uMessage);

// How far the pointer must move from where it was when the screen saver started, in
// pixels either way, before it counts as moved: a table's tremor does not.
inline constexpr int kMouseMoveThreshold = 10;

// Decides, message by message, whether the full-screen screen saver closes.
class ClosingWatch {
public:
    ClosingWatch(const ClosingOptions& options, POINT pointerAtStart);

    // True when the message (with its pointer position) closes the screen saver.
    bool ClosesOn(UINT uMessage, POINT pointer) const;
    bool ClosesOnPageRequest() const;

private:
    ClosingOptions m_options;
    POINT m_pointerAtStart;
};

}  // namespace glimvane
