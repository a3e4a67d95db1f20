/*
 * Keeps one CopyProgress and reports it after every change while holding a mutex. Counts from
 * copies made side by side therefore add up, and reports never interleave.
 */
#include "core/generator/CopyProgressCounter.h"

#include <algorithm>

namespace glimforge {

CopyProgressCounter::CopyProgressCounter(GenerationStep step, size_t iFiles,
                                         std::optional<std::uintmax_t> bytesTotal,
                                         GenerationReporter& reporter)
    : m_reporter(reporter) {
    m_progress.step = step;
    m_progress.filesTotal = iFiles;
    m_progress.bytesCounted = bytesTotal.has_value();
    m_progress.bytesTotal = bytesTotal.value_or(0);
    m_reporter.Progress(m_progress);
}

void CopyProgressCounter::BytesCopied(std::uintmax_t iBytes) {
    // bytesCounted is set only in the constructor, so it can be read before the lock is taken.
    // Without a byte total, a piece report takes no lock and makes no report.
    if (!m_progress.bytesCounted) {
        return;
    }
    const std::lock_guard<std::mutex> lock(m_counting);
    CountBytes(iBytes);
    m_reporter.Progress(m_progress);
}

void CopyProgressCounter::FileCopied(std::uintmax_t iLastBytes) {
    const std::lock_guard<std::mutex> lock(m_counting);
    if (m_progress.bytesCounted) {
        CountBytes(iLastBytes);
    }
    ++m_progress.filesDone;
    m_reporter.Progress(m_progress);
}

void CopyProgressCounter::CountBytes(std::uintmax_t iBytes) {
    // For example, a total of 100 with pieces of 60 and 50 ends at 110 done of 110.
    m_progress.bytesDone += iBytes;
    // Files that grew since the total was taken: the total grows with them, so that no
    // one draws more done than there is.
    m_progress.bytesTotal = std::max(m_progress.bytesTotal, m_progress.bytesDone);
}

// Puts the counts back to those of an in-order copy, but leaves a bytesTotal that CountBytes
// raised as it is.
void CopyProgressCounter::EndedAt(size_t iFiles, std::uintmax_t iBytes) {
    const std::lock_guard<std::mutex> lock(m_counting);
    m_progress.filesDone = iFiles;
    if (m_progress.bytesCounted) {
        m_progress.bytesDone = iBytes;
    }
    m_reporter.Progress(m_progress);
}

}  // namespace glimforge
