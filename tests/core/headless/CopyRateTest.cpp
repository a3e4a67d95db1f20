#include <gtest/gtest.h>

#include <optional>
#include <utility>
#include <vector>

#include "core/headless/CopyRate.h"

namespace glimforge {
namespace {

using Milliseconds = std::chrono::milliseconds;

// A copy noted as the console bar draws it: the bytes done at each moment since its start.
struct RateCase {
    const char* name;
    std::vector<std::pair<int, std::uintmax_t>> notes;  // milliseconds, bytes done
    std::optional<double> bytesPerSecond;
};

void PrintTo(const RateCase& row, std::ostream* out) {
    *out << row.name;
}

class CopyRateTest : public ::testing::TestWithParam<RateCase> {};

TEST_P(CopyRateTest, TakesTheRateOfTheLastSecondsOnceItMeansSomething) {
    CopyRate rate;
    const CopyRate::Clock::time_point start;
    for (const auto& [iMilliseconds, bytesDone] : GetParam().notes) {
        rate.Note(start + Milliseconds(iMilliseconds), bytesDone);
    }
    const std::optional<double> bytesPerSecond = rate.BytesPerSecond();
    ASSERT_EQ(bytesPerSecond.has_value(), GetParam().bytesPerSecond.has_value());
    if (bytesPerSecond) {
        EXPECT_NEAR(*bytesPerSecond, *GetParam().bytesPerSecond, 1.0);
    }
}

constexpr std::uintmax_t kMiB = 1024 * 1024;

const RateCase kRates[] = {
    {"NothingNotedYet", {}, std::nullopt},
    {"OnlyTheStart", {{0, 0}}, std::nullopt},
    // One small file in the first moments once gave "40.6 KB/s 2:40:29 left".
    {"ASmallFileInTheFirstMoments", {{0, 0}, {100, 4160}, {900, 4160}}, std::nullopt},
    {"SteadyForTwoSeconds", {{0, 0}, {1000, 10 * kMiB}, {2000, 20 * kMiB}}, 10.0 * kMiB},
    // Many small files first, then a large one at another pace: the last five seconds count.
    {"ThePaceOfTheLastSeconds",
     {{0, 0}, {1000, 1 * kMiB}, {2000, 2 * kMiB}, {8000, 62 * kMiB}, {13000, 112 * kMiB}},
     10.0 * kMiB},
    {"StalledForTheLastSeconds", {{0, 0}, {1000, kMiB}, {7000, kMiB}, {12000, kMiB}}, std::nullopt},
};

INSTANTIATE_TEST_SUITE_P(Copies, CopyRateTest, ::testing::ValuesIn(kRates),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace glimforge
