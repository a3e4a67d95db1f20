#pragma once

#include <cstdint>
#include <future>
#include <string>
#include <vector>

#include "core/generator/CopyProgress.h"
#include "core/generator/FailureReporter.h"

namespace glimforge {

// Counts a copy step's files as they are copied and reports each count. The byte totals
// come from the sources' sizes, read on a thread of their own while the copy goes on, so
// that the copy never waits for them (a size costs a system call, as much as a small
// file's copy costs several); the last count waits for them. A source that cannot be read
// counts no bytes: its copy fails and says why.
class CopyProgressCounter {
public:
    // Reports that nothing is copied yet, so that the count of files is known before the first.
    CopyProgressCounter(GenerationStep step, std::vector<std::string> sources,
                        FailureReporter& reporter);

    // The next source, in the order given, has been copied whole.
    void FileCopied();

private:
    // Takes the sizes once they are read, or waits for them when bWait.
    void TakeSizes(bool bWait);

    FailureReporter& m_reporter;
    std::future<std::vector<std::uintmax_t>> m_pendingSizes;
    std::vector<std::uintmax_t> m_sizes;
    CopyProgress m_progress;
};

}  // namespace glimforge
