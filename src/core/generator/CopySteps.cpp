#include "core/generator/CopySteps.h"

#include <numeric>

#include "core/generator/CopyProgressCounter.h"
#include "core/platform/Failure.h"
#include "core/platform/FileReplacement.h"
#include "core/platform/FolderOfCopies.h"
#include "core/platform/ParallelEach.h"

namespace glimforge {

namespace {

// A file's bytes are counted a piece of at least this many at a time as they are copied, and
// the rest with the file once it is whole: the progress moves within a large file, and a
// small one costs the count one report.
constexpr std::uintmax_t kCountedPiece = std::uintmax_t{1} << 20;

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

std::vector<FileMeasure> CopyContentFiles(const std::vector<PlannedCopy>& contentFiles,
                                          const PackageLayout& layout,
                                          std::optional<std::uintmax_t> contentBytes,
                                          GenerationReporter& reporter) {
    CopyProgressCounter progress(GenerationStep::ContentCopy, contentFiles.size(), contentBytes,
                                 reporter);
    FolderOfCopies support(layout.SupportFolder(), contentFiles.size());
    // Two copies at once keep both processors busy: with small files each waits mostly on
    // the system's bookkeeping, with large ones on the memory. The copies take their names
    // at the end, in list order up to the first that failed (no file after it starts), so
    // that the package, and the count it ends with, are what a copy in order leaves.
    std::vector<std::uintmax_t> copiedBytes(contentFiles.size());  // each copy's own
    std::vector<FileMeasure> measures(contentFiles.size());
    try {
        ForEachIndexInParallel(contentFiles.size(), [&](std::size_t i) {
            const std::string& sSource = contentFiles[i].source;
            std::uintmax_t iUncounted = 0;
            measures[i] = support.Copy(i, sSource, PackageLayout::ContentCopyName(sSource),
                                       [&](std::uintmax_t iBytes) {
                                           copiedBytes[i] += iBytes;
                                           iUncounted += iBytes;
                                           if (iUncounted >= kCountedPiece) {
                                               progress.BytesCopied(iUncounted);
                                               iUncounted = 0;
                                           }
                                       });
            progress.FileCopied(iUncounted);
        });
    } catch (...) {
        const std::size_t iKept = support.Finish();
        progress.EndedAt(iKept, std::accumulate(copiedBytes.begin(), copiedBytes.begin() + iKept,
                                                std::uintmax_t{0}));
        throw;
    }
    support.Finish();
    return measures;
}

}  // namespace glimforge
