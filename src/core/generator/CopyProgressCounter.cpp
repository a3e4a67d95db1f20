#include "core/generator/CopyProgressCounter.h"

#include <chrono>
#include <memory>
#include <numeric>
#include <system_error>

#include "core/platform/FileSystem.h"

namespace glimforge {

namespace {

std::vector<std::uintmax_t> SizesOf(const std::vector<std::string>& sources) {
    std::vector<std::uintmax_t> sizes;
    sizes.reserve(sources.size());
    for (const std::string& sSource : sources) {
        sizes.push_back(SizeOfFile(sSource).value_or(0));
    }
    return sizes;
}

std::future<std::vector<std::uintmax_t>> ReadSizes(std::vector<std::string> sources) {
    const auto shared = std::make_shared<const std::vector<std::string>>(std::move(sources));
    const auto read = [shared] { return SizesOf(*shared); };
    try {
        return std::async(std::launch::async, read);
    } catch (const std::system_error&) {
        // No thread to spare: the sizes are read when the last count needs them.
        return std::async(std::launch::deferred, read);
    }
}

}  // namespace

CopyProgressCounter::CopyProgressCounter(GenerationStep step, std::vector<std::string> sources,
                                         FailureReporter& reporter)
    : m_reporter(reporter) {
    m_progress.step = step;
    m_progress.filesTotal = sources.size();
    m_pendingSizes = ReadSizes(std::move(sources));
    m_reporter.Progress(m_progress);
}

void CopyProgressCounter::FileCopied() {
    ++m_progress.filesDone;
    if (m_progress.bytesCounted) {
        m_progress.bytesDone += m_sizes[m_progress.filesDone - 1];
    } else {
        TakeSizes(m_progress.filesDone == m_progress.filesTotal);
    }
    m_reporter.Progress(m_progress);
}

void CopyProgressCounter::TakeSizes(bool bWait) {
    if (!bWait && m_pendingSizes.wait_for(std::chrono::seconds(0)) != std::future_status::ready) {
        return;
    }
    m_sizes = m_pendingSizes.get();
    m_progress.bytesTotal = std::accumulate(m_sizes.begin(), m_sizes.end(), std::uintmax_t{0});
    m_progress.bytesDone = std::accumulate(m_sizes.begin(), m_sizes.begin() + m_progress.filesDone,
                                           std::uintmax_t{0});
    m_progress.bytesCounted = true;
}

}  // namespace glimforge
