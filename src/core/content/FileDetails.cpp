/*
 * Keeps one clsFileDetails per file name, keyed by the case-folded name only, so two paths with
 * the same name in different folders share one record.
 */
#include "core/content/FileDetails.h"

#include "core/content/FileNameOnly.h"
#include "core/platform/Text.h"

namespace glimforge {

std::string clsFileDetails::FileNameOnly() const {
    return glimforge::FileNameOnly(sFilePathName);
}

std::shared_ptr<clsFileDetails> FileDetails::GetFileDetails(const std::string& sFilePathName) {
    // operator[] inserts an empty pointer on first use, and it is filled here. A later request
    // gets the same record, which keeps the path it was first made with.
    std::shared_ptr<clsFileDetails>& record = colFileDetails[FoldCase(glimforge::FileNameOnly(sFilePathName))];
    if (!record) {
        record = std::make_shared<clsFileDetails>(sFilePathName);
    }
    return record;
}

bool FileDetails::IsMarked(const std::string& sFilePathName) const {
    const auto record = colFileDetails.find(FoldCase(glimforge::FileNameOnly(sFilePathName)));
    return record != colFileDetails.end() && record->second->bIsActiveX;
}

}  // namespace glimforge
