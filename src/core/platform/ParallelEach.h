#pragma once

#include <cstddef>
#include <functional>

namespace glimforge {

// Calls work(i) for every i below iCount, spread over as many threads as the processor
// runs at once; the calling thread works too, and with one index or one processor it
// works alone. Each call must touch only what belongs to its own i. When a call throws, no
// index above it starts, and once every thread has finished, the exception of the lowest
// index that threw passes to the caller: the one a loop in order would have met first.
void ForEachIndexInParallel(std::size_t iCount, const std::function<void(std::size_t)>& work);

}  // namespace glimforge
