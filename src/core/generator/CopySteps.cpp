#include "core/generator/CopySteps.h"

#include "core/generator/CopyProgressCounter.h"
#include "core/platform/Failure.h"
#include "core/platform/FileReplacement.h"
#include "core/platform/FileSystem.h"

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
    for (const ContentFile& file : contentFiles) {
        progress.FileCopied(CopyFileReplacing(file.path, layout.ContentCopy(file.path)));
    }
}

}  // namespace glimforge
