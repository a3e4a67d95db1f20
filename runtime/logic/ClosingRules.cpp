/*
 * Turns the settings' closing options into decisions on window messages. EffectiveClosingOptions
 * switches a key press on when no option is on, UserActionOf sorts input messages into moves,
 * clicks and key presses, and ClosingWatch applies both, measuring moves from where the pointer
 * was at start.
 */
#include "logic/ClosingRules.h"

#include <cstdlib>

namespace glimvane {

ClosingOptions EffectiveClosingOptions(const ClosingOptions& options) {
    ClosingOptions effective = options;
    // Example: all four off gives only bKeyPress on; bPageRequest alone is kept as it is, so then
    // only a page can close the screen saver.
    if (!options.bMouseMove && !options.bMouseClick && !options.bKeyPress &&
        !options.bPageRequest) {
        effective.bKeyPress = true;
    }
    return effective;
}

std::optional<UserAction> UserActionOf(UINT uMessage) {
    switch (uMessage) {
        case WM_MOUSEMOVE:
        case WM_NCMOUSEMOVE:
            return UserAction::MouseMove;
        case WM_LBUTTONDOWN:
        case WM_RBUTTONDOWN:
        case WM_MBUTTONDOWN:
        case WM_XBUTTONDOWN:
        case WM_NCLBUTTONDOWN:
        case WM_NCRBUTTONDOWN:
        case WM_NCMBUTTONDOWN:
        case WM_NCXBUTTONDOWN:
        case WM_MOUSEWHEEL:
        case WM_MOUSEHWHEEL:
            return UserAction::MouseClick;
        case WM_KEYDOWN:
        case WM_SYSKEYDOWN:
            return UserAction::KeyPress;
        default:
            return std::nullopt;
    }
}

// The options are made effective once here, so ClosesOn and ClosesOnPageRequest never see all four
// off.
ClosingWatch::ClosingWatch(const ClosingOptions& options, POINT pointerAtStart)
    : m_options(EffectiveClosingOptions(options)), m_pointerAtStart(pointerAtStart) {}

bool ClosingWatch::ClosesOn(UINT uMessage, POINT pointer) const {
    const std::optional<UserAction> action = UserActionOf(uMessage);
    if (!action) {
        return false;
    }
    switch (*action) {
        // Example: starting at (500, 300), a move to (508, 311) closes because 11 is over 10; a
        // move to (510, 300) does not, since the test is strictly greater.
        case UserAction::MouseMove:
            // Windows sends a move when a window appears under a pointer that stays put.
            return m_options.bMouseMove &&
                   (std::abs(pointer.x - m_pointerAtStart.x) > kMouseMoveThreshold ||
                    std::abs(pointer.y - m_pointerAtStart.y) > kMouseMoveThreshold);
        case UserAction::MouseClick:
            return m_options.bMouseClick;
        case UserAction::KeyPress:
            return m_options.bKeyPress;
    }
    // Unreached for the three actions; it keeps every path returning a value.
    return false;
}

bool ClosingWatch::ClosesOnPageRequest() const {
    return m_options.bPageRequest;
}

}  // namespace glimvane
