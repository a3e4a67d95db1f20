#include <unordered_map>

#include "core/checks/PageChecks.h"
#include "core/content/ContentFileRule.h"
#include "core/content/FileNameOnly.h"
#include "core/platform/FileSystem.h"
#include "core/platform/ParallelEach.h"

namespace glimforge {

namespace {

RefusalRule RuleOf(ContentFileObstacle obstacle) {
    return obstacle == ContentFileObstacle::NameUnfit ? RefusalRule::ContentFileNameUnfit
                                                      : RefusalRule::ContentFileNameTaken;
}

}  // namespace

std::vector<FileSizeLook> LookAtContentFiles(const std::vector<ContentFile>& files) {
    // A look at a file waits mostly on the system: the files are looked at side by side.
    std::vector<FileSizeLook> looks(files.size());
    ForEachIndexInParallel(files.size(),
                           [&](std::size_t i) { looks[i] = LookAtFileSize(files[i].path); });
    return looks;
}

std::vector<Refusal> CheckContentPage(const PackageAnswers& answers) {
    if (answers.contentFiles.size() > static_cast<std::size_t>(kMostContentFiles)) {
        return CheckContentPage(answers, {});  // the list is refused before any file is
    }
    return CheckContentPage(answers, LookAtContentFiles(answers.contentFiles));
}

std::vector<Refusal> CheckContentPage(const PackageAnswers& answers,
                                      const std::vector<FileSizeLook>& looks) {
    const std::vector<ContentFile>& files = answers.contentFiles;
    if (files.size() > static_cast<std::size_t>(kMostContentFiles)) {
        return {{MessageId::ContentListFull, RefusalRule::TooManyContentFiles}};
    }
    // The files in list order, each as Add takes it into the list after the files before it.
    ContentNameIndex listed;
    std::unordered_map<std::string, std::size_t> firstOfName;  // a second one is refused naming it
    std::vector<Refusal> refusals;
    for (std::size_t i = 0; i < files.size(); ++i) {
        const std::string& sPath = files[i].path;
        const ContentFileObstacle obstacle = ContentFileObstacleOf(sPath, listed);
        if (obstacle != ContentFileObstacle::None) {
            refusals.emplace_back(MessageId::ContentFileRefused, RuleOf(obstacle),
                                  LeftOutFilesWarning({{sPath, obstacle}}));
            if (obstacle == ContentFileObstacle::NameUnfit) {
                refusals.back().reason = ContentFileNameProblem(FileNameOnly(sPath));
            } else {
                refusals.back().firstItem = firstOfName.at(FoldedName(sPath));
            }
        } else {
            listed.Add(sPath);
            firstOfName.emplace(FoldedName(sPath), i);
            if (looks.at(i).bytes) {
                continue;  // a plain file, or a link to one
            }
            refusals.emplace_back(MessageId::ContentFileRefused, RefusalRule::ContentFileNotThere);
            // Only a file that is not there is looked at again, for what it is instead.
            const std::string sWhatItIs = NotAFileReason(sPath);
            refusals.back().reason =
                sWhatItIs.empty() ? "cannot be read: " + looks[i].sProblem : sWhatItIs;
        }
        refusals.back().item = i;
    }
    return refusals;
}

}  // namespace glimforge
