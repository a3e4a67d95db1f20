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
    std::mutex turnLock;
    std::condition_variable turnChanged;
    std::size_t iTurn = 0;
    bool bFailed = false;
    ForEachIndexInParallel(contentFiles.size(), [&](std::size_t i) {
        const std::string& sSource = contentFiles[i].path;
        std::optional<StagedCopy> copy;
        std::exception_ptr failure;
        try {
            copy.emplace(sSource, layout.ContentCopy(sSource));
        } catch (...) {
            failure = std::current_exception();
        }
        std::unique_lock<std::mutex> turn(turnLock);
        turnChanged.wait(turn, [&] { return iTurn == i || bFailed; });
        if (bFailed) {
            return;  // a file before it failed: this copy goes with its temporary name
        }
        try {
            if (failure) {
                std::rethrow_exception(failure);
            }
            copy->PutInPlace();
        } catch (...) {
            bFailed = true;
            turnChanged.notify_all();
            throw;
        }
        progress.FileCopied(copy->BytesCopied());
        ++iTurn;
        turnChanged.notify_all();
    });
}

}  // namespace glimforge
