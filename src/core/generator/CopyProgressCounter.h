#pragma once

#include <cstddef>
#include <cstdint>
#include <mutex>
#include <optional>

#include "core/generator/CopyProgress.h"
#include "core/generator/GenerationReporter.h"

namespace glimforge {

// Counts a copy step's bytes as they are copied and its files as each is whole, and
// reports each count; copies made side by side may count at once, and the reporter hears
// one count at a time. The bytes come from the copies themselves and the byte total from
// before the step (the pre-flight check reads every size), so that counting costs no
// system call: a size read here would cost as much as a small file's copy. Without a byte
// total, only the files count.
class CopyProgressCounter {
public:
    // Reports that nothing is copied yet, so that the totals are known before the first file.
    CopyProgressCounter(GenerationStep step, size_t iFiles,
                        std::optional<std::uintmax_t> bytesTotal, GenerationReporter& reporter);

    // Another piece of a file has been copied.
    void BytesCopied(std::uintmax_t iBytes);

    // Another file has been copied whole, with its last iBytes, not counted yet: a small file
    // costs one report, which the copies side by side wait their turn for.
    void FileCopied(std::uintmax_t iLastBytes = 0);

    // The copy ended at a failure, with these files and bytes before it: the counts a copy
    // in order leaves, though copies after the failure may have been counted meanwhile.
    void EndedAt(size_t iFiles, std::uintmax_t iBytes);

private:
    // Under the lock.
    void CountBytes(std::uintmax_t iBytes);

    std::mutex m_counting;
    GenerationReporter& m_reporter;
    CopyProgress m_progress;
};

}  // namespace glimforge
