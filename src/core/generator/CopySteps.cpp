#include "core/generator/CopySteps.h"

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <exception>
#include <memory>
#include <mutex>
#include <optional>

#include "core/generator/CopyProgressCounter.h"
#include "core/platform/Failure.h"
#include "core/platform/FileReplacement.h"
#include "core/platform/FileSystem.h"
#include "core/platform/ParallelEach.h"

namespace glimforge {

namespace {

// Files put in place in one turn: few enough that the open files of the copies waiting for
// their turn stay far below the system's limit, and that the progress moves often.
constexpr std::size_t kFilesInARun = 32;

// Lets work done side by side end in list order.
class TurnsInListOrder {
public:
    // Runs finish once every item before i has finished, or not at all when one of them
    // failed; a failure of finish passes on and ends every later turn.
    template <typename Finish>
    void WhenItsTurn(std::size_t i, Finish finish) {
        std::unique_lock<std::mutex> lock(m_lock);
        m_changed.wait(lock, [&] { return m_iTurn == i || m_bFailed; });
        if (m_bFailed) {
            return;
        }
        try {
            finish();
        } catch (...) {
            m_bFailed = true;
            m_changed.notify_all();
            throw;
        }
        ++m_iTurn;
        m_changed.notify_all();
    }

private:
    std::mutex m_lock;
    std::condition_variable m_changed;
    std::size_t m_iTurn = 0;
    bool m_bFailed = false;
};

}  // namespace

void CopyScreenSaverHost(const PlannedCopy& host) {
    CopyFileReplacing(host.source, host.target);
}

void CopySetupKitFiles(const std::vector<PlannedCopy>& setupKit, GenerationReporter& reporter) {
    for (const PlannedCopy& file : setupKit) {
        try {
            CopyFileReplacing(file.source, file.target);
        } catch (const Failure& failure) {
            reporter.SetupKitCopyFailed(failure.Description(), file.source, file.target);
            return;
        }
    }
}

void CopyContentFiles(const std::vector<PlannedCopy>& contentFiles, const PackageLayout& layout,
                      std::optional<std::uintmax_t> contentBytes, GenerationReporter& reporter) {
    FolderOfCopies support(layout.SupportFolder());
    CopyProgressCounter progress(GenerationStep::ContentCopy, contentFiles.size(), contentBytes,
                                 reporter);
    // Two copies at once keep both processors busy: with small files each waits mostly on
    // the system's bookkeeping, with large ones on the memory. Each copy still takes its
    // name, and is counted, only after every file before it did, so that the package and
    // the progress are what a copy in order leaves, also when one fails. The files are
    // copied one by one as either side is free, and put in place by runs: the copy that
    // completes a run puts the whole run in place in its turn, so that the two seldom wait
    // on each other, and a large file keeps one side busy while the other goes on.
    const std::size_t iFiles = contentFiles.size();
    std::vector<std::unique_ptr<StagedCopy>> copies(iFiles);
    std::vector<std::exception_ptr> failures(iFiles);
    const std::size_t iRuns = (iFiles + kFilesInARun - 1) / kFilesInARun;
    std::vector<std::atomic<std::size_t>> notCopied(iRuns);  // of each run, still being made
    for (std::size_t iRun = 0; iRun < iRuns; ++iRun) {
        notCopied[iRun] = std::min(kFilesInARun, iFiles - iRun * kFilesInARun);
    }
    TurnsInListOrder turns;
    const auto copyFile = [&](std::size_t i) {
        const std::string& sSource = contentFiles[i].source;
        try {
            copies[i] = std::make_unique<StagedCopy>(sSource, support,
                                                     PackageLayout::ContentCopyName(sSource));
        } catch (...) {
            failures[i] = std::current_exception();
        }
        const std::size_t iRun = i / kFilesInARun;
        if (--notCopied[iRun] > 0) {
            return;
        }
        const std::size_t iFirst = iRun * kFilesInARun;
        const std::size_t iEnd = std::min(iFirst + kFilesInARun, iFiles);
        // Skipped when a file before the run failed. Either way the run's copies that are
        // not in place go.
        turns.WhenItsTurn(iRun, [&] {
            for (std::size_t j = iFirst; j < iEnd; ++j) {
                if (failures[j]) {
                    std::rethrow_exception(failures[j]);
                }
                copies[j]->PutInPlace();
                progress.FileCopied(copies[j]->BytesCopied());
            }
        });
        for (std::size_t j = iFirst; j < iEnd; ++j) {
            copies[j].reset();
        }
    };
    try {
        ForEachIndexInParallel(iFiles, copyFile);
    } catch (...) {
        copies.clear();    // the copies after the failure go
        support.Finish();  // and those before it stay
        throw;
    }
    support.Finish();
}

}  // namespace glimforge
