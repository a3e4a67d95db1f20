#pragma once

#include <cstddef>
#include <functional>

namespace glimforge {

// Calls work(i) for every i below iCount, spread over as many threads as the processor
// runs at once; the calling thread works too, and with one index or one processor it
// works alone. Each call must touch only what belongs to its own i. The first exception
// a call throws passes to the caller once every thread has finished.
void ForEachIndexInParallel(std::size_t iCount, const std::function<void(std::size_t)>& work);

}  // namespace glimforge
