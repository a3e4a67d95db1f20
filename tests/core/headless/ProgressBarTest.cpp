/*
 * Checks ProgressBarLine's text for a set of copy progress snapshots with optional byte rates, one
 * parameterized case per named row, and checks that each line stays under 80 characters. The rows
 * cover an unknown rate, no byte total, a zero-byte total, B, MB, GB and TB units, hours left and
 * the widest counts.
 */
#include <gtest/gtest.h>

#include <optional>

#include "core/headless/ProgressBar.h"

namespace glimforge {
namespace {

// The units are binary: 540 * kMiB shows as 540.0 MB and kGiB as 1.0 GB.
constexpr std::uintmax_t kMiB = 1024 * 1024;
constexpr std::uintmax_t kGiB = 1024 * kMiB;

struct BarCase {
    const char* name;
    CopyProgress progress;
    std::optional<double> bytesPerSecond;
    const char* line;
};

// Prints only the row's name in gtest messages instead of a dump of the struct.
void PrintTo(const BarCase& row, std::ostream* out) {
    *out << row.name;
}

class ProgressBarTest : public ::testing::TestWithParam<BarCase> {};

TEST_P(ProgressBarTest, ShowsFilesBytesRateAndTimeLeftOnOneConsoleLine) {
    const std::string sLine = ProgressBarLine(GetParam().progress, GetParam().bytesPerSecond);
    EXPECT_EQ(sLine, GetParam().line);
    EXPECT_LT(sLine.size(), 80u) << "an 80-column console would wrap it";
}

// The bar's twelve cells are rounded down: 32766/32767 gives 11 marks, and 1/1000 gives none. In
// HoursLeft, 999 GiB remain at 102.4 MiB/s, so 999 * 1024 / 102.4 = 9990 s, which shows as
// 2:46:30.
const BarCase kBars[] = {
    {"NothingCopiedYet",
     {GenerationStep::ContentCopy, 0, 2002, true, 0, 540 * kMiB},
     std::nullopt,
     "[............]  0/2002 files  0.0/540.0 MB  --/s  -- left"},
    {"Halfway",
     {GenerationStep::ContentCopy, 1001, 2002, true, 270 * kMiB, 540 * kMiB},
     135.0 * kMiB,
     "[######......]  1001/2002 files  270.0/540.0 MB  135.0 MB/s  0:02 left"},
    {"Done",
     {GenerationStep::ContentCopy, 2002, 2002, true, 540 * kMiB, 540 * kMiB},
     135.0 * kMiB,
     "[############]  2002/2002 files  540.0/540.0 MB  135.0 MB/s  0:00 left"},
    {"FewBytes",
     {GenerationStep::ContentCopy, 1, 2, true, 20, 40},
     20.0,
     "[######......]  1/2 files  20/40 B  20 B/s  0:01 left"},
    {"HoursLeft",
     {GenerationStep::ContentCopy, 1, 1000, true, kGiB, 1000 * kGiB},
     102.4 * kMiB,
     "[............]  1/1000 files  1.0/1000.0 GB  102.4 MB/s  2:46:30 left"},
    {"NoByteTotal",
     {GenerationStep::ContentCopy, 3, 12, false, 0, 0},
     std::nullopt,
     "[###.........]  3/12 files"},
    {"NoRateYet",
     {GenerationStep::ContentCopy, 1, 13, true, 40 * 1024, 3 * kGiB},
     std::nullopt,
     "[............]  1/13 files  0.0/3.0 GB  --/s  -- left"},
    {"OnlyEmptyFiles",
     {GenerationStep::ContentCopy, 1, 2, true, 0, 0},
     std::nullopt,
     "[######......]  1/2 files  0/0 B  --/s  -- left"},
    {"Widest",
     {GenerationStep::ContentCopy, 32766, 32767, true, 1000 * 1024 * kGiB, 1023 * 1024 * kGiB},
     146285.0 * 1024 * kMiB,
     "[###########.]  32766/32767 files  1000.0/1023.0 TB  142.9 TB/s  0:00 left"},
};

// Each row's name becomes its test name, so a failure reads as
// Lines/ProgressBarTest.ShowsFilesBytesRateAndTimeLeftOnOneConsoleLine/Halfway.
INSTANTIATE_TEST_SUITE_P(Lines, ProgressBarTest, ::testing::ValuesIn(kBars),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace glimforge
