#pragma once

#include <chrono>
#include <cstdint>
#include <deque>
#include <optional>

namespace glimforge {

// The rate of a copy from the bytes it copied over the last few seconds, so that the time
// left follows the copy as it goes now (a large file after many small ones) and is never
// taken from one small file at the start.
class CopyRate {
public:
    using Clock = std::chrono::steady_clock;

    // The copy has come to bytesDone at this moment; the first call is its start.
    void Note(Clock::time_point now, std::uintmax_t bytesDone);

    // Bytes a second over the last few seconds; nothing until the copy has run long enough
    // for a rate to mean something, nor while no byte moved.
    std::optional<double> BytesPerSecond() const;

private:
    struct Sample {
        Clock::time_point time;
        std::uintmax_t bytesDone;
    };
    std::deque<Sample> m_samples;  // the last few seconds', and the one just before them
    Clock::time_point m_started;
};

}  // namespace glimforge
