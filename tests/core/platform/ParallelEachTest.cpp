#include <gtest/gtest.h>

#include <atomic>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/platform/ParallelEach.h"

namespace glimforge {
namespace {

TEST(ParallelEachTest, CallsEveryIndexOnce) {
    std::vector<std::atomic<int>> calls(1000);
    ForEachIndexInParallel(calls.size(), [&](std::size_t i) { ++calls[i]; });
    for (std::size_t i = 0; i < calls.size(); ++i) {
        EXPECT_EQ(calls[i], 1) << i;
    }
}

// Callers report a failure as a loop in order would meet it: the lowest index's, after
// every index below it has run.
TEST(ParallelEachTest, PassesOnTheFailureOfTheLowestIndexThatThrew) {
    std::vector<std::atomic<int>> calls(400);
    try {
        ForEachIndexInParallel(calls.size(), [&](std::size_t i) {
            ++calls[i];
            if (i == 150 || i == 151 || i == 390) {
                throw std::runtime_error(std::to_string(i));
            }
        });
        FAIL() << "no failure passed on";
    } catch (const std::runtime_error& failure) {
        EXPECT_STREQ(failure.what(), "150");
    }
    for (std::size_t i = 0; i < 150; ++i) {
        EXPECT_EQ(calls[i], 1) << i;
    }
}

}  // namespace
}  // namespace glimforge
