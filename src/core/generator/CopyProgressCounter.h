#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>

#include "core/generator/CopyProgress.h"
#include "core/generator/GenerationReporter.h"

namespace glimforge {

// Counts a copy step's files and bytes as they are copied and reports each count. The
// bytes come from the copies themselves and the byte total from before the step (the
// pre-flight check reads every size), so that counting costs no system call: a size read
// here would cost as much as a small file's copy. Without a byte total, only the files count.
class CopyProgressCounter {
public:
    // Reports that nothing is copied yet, so that the totals are known before the first file.
    CopyProgressCounter(GenerationStep step, size_t iFiles,
                        std::optional<std::uintmax_t> bytesTotal, GenerationReporter& reporter);

    // The next file has been copied whole, with this many bytes.
    void FileCopied(std::uintmax_t bytes);

private:
    GenerationReporter& m_reporter;
    CopyProgress m_progress;
};

}  // namespace glimforge
