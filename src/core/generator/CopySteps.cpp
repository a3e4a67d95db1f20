#include "core/generator/CopySteps.h"

#include <condition_variable>
#include <exception>
#include <mutex>
#include <optional>

#include "core/generator/CopyProgressCounter.h"
#include "core/platform/Failure.h"
#include "core/platform/FileReplacement.h"
#include "core/platform/FileSystem.h"
#include "core/platform/ParallelEach.h"

namespace glimforge {

namespace {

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
    MakeDirectory(layout.SupportFolder());
    CopyProgressCounter progress(GenerationStep::ContentCopy, contentFiles.size(), contentBytes,
                                 reporter);
    // Two copies at once keep both processors busy: with small files each waits mostly on
    // the system's bookkeeping, with large ones on the memory. Each copy still takes its
    // name, and is counted, only after every file before it did, so that the package and
    // the progress are what a copy in order leaves, also when one fails.
    TurnsInListOrder turns;
    ForEachIndexInParallel(contentFiles.size(), [&](std::size_t i) {
        const std::string& sSource = contentFiles[i].path;
        std::optional<StagedCopy> copy;
        std::exception_ptr failure;
        try {
            copy.emplace(sSource, layout.ContentCopy(sSource));
        } catch (...) {
            failure = std::current_exception();
        }
        // Skipped when a file before it failed: the copy goes with its temporary name.
        turns.WhenItsTurn(i, [&] {
            if (failure) {
                std::rethrow_exception(failure);
            }
            copy->PutInPlace();
            progress.FileCopied(copy->BytesCopied());
        });
    });
}

}  // namespace glimforge
