/*
 * Checks FrameCentredOn against a table of owner frames, client sizes and frame margins. Each row
 * rebuilds the whole frame from the returned top-left and the client size grown by the margins.
 * The frame's centre must then lie within one pixel of the owner frame's centre on each axis.
 */
#include <gtest/gtest.h>

#include "gui/seams/FramePlacement.h"

namespace glimforge::test {
namespace {

struct FrameCase {
    const char* name;
    QRect ownerFrame;
    QSize clientSize;
    QMargins frameMargins;
};

void PrintTo(const FrameCase& row, std::ostream* out) {
    *out << row.name;
}

class FramePlacementTest : public ::testing::TestWithParam<FrameCase> {};

// The frame, title bar included, has the owner's frame's centre, to the pixel that an odd
// difference in size leaves.
TEST_P(FramePlacementTest, CentresTheWholeFrameOnTheOwnersFrame) {
    const FrameCase& row = GetParam();
    // The whole frame is the client size grown by the margins: in the first row, 408x136 with
    // margins 4,23,4,4 gives 416x163. The height difference 440-163=277 is odd and cannot split
    // evenly, which the one-pixel tolerance below allows.
    const QRect frame(FrameCentredOn(row.ownerFrame, row.clientSize, row.frameMargins),
                      row.clientSize.grownBy(row.frameMargins));
    const QPoint offset = frame.center() - row.ownerFrame.center();
    EXPECT_LE(std::abs(offset.x()), 1) << offset.x();
    EXPECT_LE(std::abs(offset.y()), 1) << offset.y();
}

const FrameCase kFrames[] = {
    {"TitleBarAndBorders", QRect(212, 97, 481, 440), QSize(408, 136), QMargins(4, 23, 4, 4)},
    {"NoFrameYet", QRect(0, 0, 800, 600), QSize(400, 300), QMargins()},
    {"LargerThanItsOwner", QRect(50, 60, 200, 100), QSize(400, 292), QMargins(1, 30, 1, 1)},
};

INSTANTIATE_TEST_SUITE_P(Windows, FramePlacementTest, ::testing::ValuesIn(kFrames),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace glimforge::test
