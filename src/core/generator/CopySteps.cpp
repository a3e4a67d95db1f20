#include "core/generator/CopySteps.h"

#include <algorithm>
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

// Files copied side by side before they take their names in one turn: few enough that the
// run's open files stay far below the system's limit and the progress moves often.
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

void CopyScreenSaverHost(const PackageLayout& layout) {
    CopyFileReplacing(layout.HostTemplate(), layout.HostCopy());
}

void CopySetupKitFiles(const PackageLayout& layout, FailureReporter& reporter) {
    for (const PackageLayout::KitFile& file : layout.SetupKit()) {
        try {
            CopyFileReplacing(file.source, file.target);
        } catch (const Failure& failure) {
            reporter.SetupKitCopyFailed(failure.Description(), file.source, file.target);
            return;
        }
    }
}

void CopyContentFiles(const std::vector<ContentFile>& contentFiles, const PackageLayout& layout,
                      std::optional<std::uintmax_t> contentBytes, FailureReporter& reporter) {
    FolderOfCopies support(layout.SupportFolder());
    CopyProgressCounter progress(GenerationStep::ContentCopy, contentFiles.size(), contentBytes,
                                 reporter);
    // Two copies at once keep both processors busy: with small files each waits mostly on
    // the system's bookkeeping, with large ones on the memory. Each copy still takes its
    // name, and is counted, only after every file before it did, so that the package and
    // the progress are what a copy in order leaves, also when one fails. The copies go by
    // runs of files, each run written whole and then named in one turn, so that the two
    // seldom wait on each other.
    TurnsInListOrder turns;
    const std::size_t iRuns = (contentFiles.size() + kFilesInARun - 1) / kFilesInARun;
    const auto copyRun = [&](std::size_t iRun) {
        const std::size_t iFirst = iRun * kFilesInARun;
        const std::size_t iEnd = std::min(iFirst + kFilesInARun, contentFiles.size());
        std::vector<std::unique_ptr<StagedCopy>> copies;
        std::exception_ptr failure;  // of the file after the last copy; the run ends there
        for (std::size_t i = iFirst; i < iEnd && !failure; ++i) {
            const std::string& sSource = contentFiles[i].path;
            try {
                copies.push_back(std::make_unique<StagedCopy>(
                    sSource, support, PackageLayout::ContentCopyName(sSource)));
            } catch (...) {
                failure = std::current_exception();
            }
        }
        // Skipped when a file before the run failed: its copies go.
        turns.WhenItsTurn(iRun, [&] {
            for (const std::unique_ptr<StagedCopy>& copy : copies) {
                copy->PutInPlace();
                progress.FileCopied(copy->BytesCopied());
            }
            if (failure) {
                std::rethrow_exception(failure);
            }
        });
    };
    try {
        ForEachIndexInParallel(iRuns, copyRun);
    } catch (...) {
        support.Finish();  // the copies before the failure stay
        throw;
    }
    support.Finish();
}

}  // namespace glimforge
