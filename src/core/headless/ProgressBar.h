#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "core/generator/CopyProgress.h"

namespace glimforge {

// The console's one-line picture of a copy step, short enough for an 80-column console:
// "[######......]  1234/2002 files  312.5/540.0 MB  85.2 MB/s  0:03 left". The time left
// comes from the rate; both show "--" while there is no rate. Without a byte total, the
// line counts files only.
std::string ProgressBarLine(const CopyProgress& progress, std::optional<double> bytesPerSecond);

// A byte count in the unit that suits it (B, KB, MB, GB or TB, of 1024 each).
std::string ByteAmount(std::uintmax_t bytes);

}  // namespace glimforge
