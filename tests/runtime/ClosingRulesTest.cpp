/*
 * Tests `ClosingWatch`, which is built from four closing options and the pointer position at
 * start, and answers for each window message whether the screen saver closes. One table pairs
 * options, a message and a pointer position with the expected answer. A second test covers the
 * separate page-request query.
 */
#include "logic/ClosingRules.h"

#include <gtest/gtest.h>

namespace glimvane {
namespace {

// The pointer position when the window appears. Mouse moves are measured from here.
constexpr POINT kStart = {500, 400};

struct ClosingCase {
    const char* name;
    ClosingOptions options;  // mouse move, mouse click, key press, page request
    UINT uMessage;
    POINT pointer;
    bool bCloses;
};

TEST(ClosingRulesTest, EachOptionClosesOnItsOwnInputOnly) {
    const ClosingOptions all = {true, true, true, true};
    const ClosingOptions moveOnly = {true, false, false, false};
    const ClosingOptions clickOnly = {false, true, false, false};
    const ClosingOptions keyOnly = {false, false, true, false};
    const ClosingOptions pageOnly = {false, false, false, true};
    const ClosingOptions none = {};
    // In these cases a move of 11 pixels along one axis closes (511 or 389), while 10 along both
    // axes (510, 410) does not. Button and key releases never close, and with every option off a
    // key still closes but clicks and moves do not.
    const ClosingCase cases[] = {
        {"a move beyond the threshold", moveOnly, WM_MOUSEMOVE, {511, 400}, true},
        {"a move up beyond the threshold", moveOnly, WM_MOUSEMOVE, {500, 389}, true},
        {"a move on the frame", moveOnly, WM_NCMOUSEMOVE, {400, 400}, true},
        {"a tremor within the threshold", moveOnly, WM_MOUSEMOVE, {510, 410}, false},
        {"the move Windows sends when the window appears", all, WM_MOUSEMOVE, kStart, false},
        {"a move when only clicks close", clickOnly, WM_MOUSEMOVE, {900, 700}, false},
        {"a left click", clickOnly, WM_LBUTTONDOWN, kStart, true},
        {"a right click", clickOnly, WM_RBUTTONDOWN, kStart, true},
        {"a side button", clickOnly, WM_XBUTTONDOWN, kStart, true},
        {"the wheel", clickOnly, WM_MOUSEWHEEL, kStart, true},
        {"a click when only keys close", keyOnly, WM_LBUTTONDOWN, kStart, false},
        {"a button let go", all, WM_LBUTTONUP, kStart, false},
        {"a key", keyOnly, WM_KEYDOWN, kStart, true},
        {"Alt with a key", keyOnly, WM_SYSKEYDOWN, kStart, true},
        {"a key let go", all, WM_KEYUP, kStart, false},
        {"a key when only moves close", moveOnly, WM_KEYDOWN, kStart, false},
        {"a key when only the page closes", pageOnly, WM_KEYDOWN, kStart, false},
        {"a key when nothing would close it", none, WM_KEYDOWN, kStart, true},
        {"a click when nothing would close it", none, WM_LBUTTONDOWN, kStart, false},
        {"a move when nothing would close it", none, WM_MOUSEMOVE, {900, 700}, false},
        {"a message of no input", all, WM_PAINT, kStart, false},
    };
    for (const ClosingCase& test : cases) {
        SCOPED_TRACE(test.name);
        // A new watch is built for each case, so no state carries over from one message to the
        // next.
        EXPECT_EQ(ClosingWatch(test.options, kStart).ClosesOn(test.uMessage, test.pointer), test.bCloses);
    }
}

TEST(ClosingRulesTest, APageRequestClosesOnlyWhenItsOptionIsOn) {
    // Only the fourth option decides a page request, whatever the other three are.
    EXPECT_TRUE(ClosingWatch({false, false, false, true}, kStart).ClosesOnPageRequest());
    EXPECT_FALSE(ClosingWatch({true, true, true, false}, kStart).ClosesOnPageRequest());
    EXPECT_FALSE(ClosingWatch({}, kStart).ClosesOnPageRequest());
}

}  // namespace
}  // namespace glimvane
