#include "core/headless/CopyRate.h"

namespace glimforge {

namespace {

// The rate is taken over this much of the copy's most recent time.
constexpr std::chrono::seconds kWindow(5);
// A copy younger than this has no rate yet: its first files tell little of the rest.
constexpr std::chrono::seconds kSettled(1);

}  // namespace

void CopyRate::Note(Clock::time_point now, std::uintmax_t bytesDone) {
    if (m_samples.empty()) {
        m_started = now;
    }
    m_samples.push_back({now, bytesDone});
    while (m_samples.size() > 2 && m_samples[1].time <= now - kWindow) {
        m_samples.pop_front();
    }
}

std::optional<double> CopyRate::BytesPerSecond() const {
    if (m_samples.size() < 2 || m_samples.back().time - m_started < kSettled) {
        return std::nullopt;
    }
    const Sample& first = m_samples.front();
    const Sample& last = m_samples.back();
    const double dSeconds = std::chrono::duration<double>(last.time - first.time).count();
    if (last.bytesDone <= first.bytesDone || dSeconds <= 0.0) {
        return std::nullopt;
    }
    return static_cast<double>(last.bytesDone - first.bytesDone) / dSeconds;
}

}  // namespace glimforge
