/*
 * Runs indexed work over a shared atomic counter: each thread, the caller's included, takes the
 * next index until it reaches end. A throwing index lowers end under the lock, so later indexes
 * stop, and the kept exception is rethrown after all helpers join.
 */
#include "core/platform/ParallelEach.h"

#include <algorithm>
#include <atomic>
#include <exception>
#include <mutex>
#include <system_error>
#include <thread>
#include <vector>

namespace glimforge {

void ForEachIndexInParallel(std::size_t iCount, const std::function<void(std::size_t)>& work) {
    std::atomic<std::size_t> next{0};
    std::atomic<std::size_t> end{iCount};  // lowered to the lowest index that threw
    std::exception_ptr failure;
    std::mutex failureLock;
    const auto worker = [&] {
        for (std::size_t i = next++; i < end; i = next++) {
            try {
                work(i);
            } catch (...) {
                const std::lock_guard<std::mutex> lock(failureLock);
                // Checked again under the lock: of two threads that throw, only the lower index
                // keeps its exception.
                if (i < end) {
                    end = i;
                    failure = std::current_exception();
                }
            }
        }
    };
    // With iCount 0 no helper starts, and the caller's worker finds no index to take.
    const std::size_t iThreads =
        std::min<std::size_t>(std::max(1u, std::thread::hardware_concurrency()), iCount);
    std::vector<std::thread> helpers;
    for (std::size_t i = 1; i < iThreads; ++i) {
        try {
            helpers.emplace_back(worker);
        } catch (const std::system_error&) {
            break;  // fewer threads than hoped: the others take their share
        }
    }
    worker();
    for (std::thread& helper : helpers) {
        helper.join();
    }
    if (failure) {
        std::rethrow_exception(failure);
    }
}

}  // namespace glimforge
