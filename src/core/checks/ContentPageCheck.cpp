#include "core/checks/ContentPageCheck.h"

#include <unordered_map>

#include "core/checks/PageChecks.h"
#include "core/content/FileNameOnly.h"
#include "core/platform/FileSystem.h"
#include "core/platform/ParallelEach.h"

namespace glimforge {

namespace {

Refusal UnfitName(const std::string& sFilePathName, const std::string& sProblem) {
    Refusal refusal(
        MessageId::ContentFileRefused, RefusalRule::ContentFileNameUnfit,
        "The file \"" + sFilePathName + "\" cannot be added, because its name " + sProblem +
            ".  Screen savers are installed on Windows: rename the file and add it again.");
    refusal.reason = sProblem;
    return refusal;
}

Refusal TakenName(const std::string& sFilePathName) {
    return {MessageId::ContentFileRefused, RefusalRule::ContentFileNameTaken,
            "A file with the name " + FileNameOnly(sFilePathName) +
                " already exists.  This file cannot be added."};
}

// What the rules make of one listed file on its own. The files are looked at side by side
// (a look for a file waits mostly on the system) and judged in list order.
struct LookedAt {
    std::string sNameProblem;
    std::string sFoldedName;
    std::string sNotAFile;  // why no file that can be read is there; empty when one is
};

}  // namespace

std::optional<Refusal> ContentFileRefusal(const std::string& sFilePathName,
                                          const ContentNameIndex& listedNames) {
    const std::string sProblem = ContentFileNameProblem(FileNameOnly(sFilePathName));
    if (!sProblem.empty()) {
        return UnfitName(sFilePathName, sProblem);
    }
    if (listedNames.HoldsNameOf(sFilePathName)) {
        return TakenName(sFilePathName);
    }
    return std::nullopt;
}

std::vector<Refusal> CheckContentPage(const PackageAnswers& answers) {
    const std::vector<ContentFile>& files = answers.contentFiles;
    if (files.size() > static_cast<std::size_t>(kMostContentFiles)) {
        return {{MessageId::ContentListFull, RefusalRule::TooManyContentFiles}};
    }
    std::vector<LookedAt> looked(files.size());
    ForEachIndexInParallel(files.size(), [&](std::size_t i) {
        const std::string& sPath = files[i].path;
        looked[i].sNameProblem = ContentFileNameProblem(FileNameOnly(sPath));
        if (looked[i].sNameProblem.empty()) {
            looked[i].sFoldedName = FoldedName(sPath);
            looked[i].sNotAFile = NotAFileReason(sPath);
        }
    });
    // The first file of each name, by its position, as a second one is refused naming it.
    std::unordered_map<std::string, std::size_t> firstOfName;
    firstOfName.reserve(files.size());
    std::vector<Refusal> refusals;
    for (std::size_t i = 0; i < files.size(); ++i) {
        const LookedAt& file = looked[i];
        if (!file.sNameProblem.empty()) {
            refusals.push_back(UnfitName(files[i].path, file.sNameProblem));
        } else if (const auto [first, bNew] = firstOfName.emplace(file.sFoldedName, i); !bNew) {
            refusals.push_back(TakenName(files[i].path));
            refusals.back().firstItem = first->second;
        } else if (!file.sNotAFile.empty()) {
            refusals.emplace_back(MessageId::ContentFileRefused, RefusalRule::ContentFileNotThere);
            refusals.back().reason = file.sNotAFile;
        } else {
            continue;
        }
        refusals.back().item = i;
    }
    return refusals;
}

}  // namespace glimforge
