#pragma once

#include <functional>
#include <string>
#include <vector>

#include "core/answers/AnswersFileReader.h"
#include "core/checks/Refusal.h"
#include "core/content/DependencyCatalogue.h"
#include "core/platform/FileSystem.h"

namespace glimforge {

// The refusal of a page's check as the refusal of the answers file that gave the answer: the
// file, the field, what is wrong and what to do.
std::string AnswersFileRefusal(const AnswersFile& file, const Refusal& refusal);

// What the pages' checks need besides the answers of the file.
struct AnswersJudgement {
    // Page 3's list; asked for only when the answers tick a dependency.
    std::function<DependencyOffer()> dependencyOffer;
    // Page 2's check, where the caller has one: it may take the destination from elsewhere
    // and word its own refusal. A use that builds nothing passes the destination over.
    std::function<void()> checkDestination;
    // The content files' sizes, where the caller has looked at them for the package's plan
    // (LookAtContentFiles): page 4's check takes them rather than look again.
    const std::vector<FileSizeLook>* contentLooks = nullptr;
};

// Judges the answers of the file by every page's check in page order. The first refusal
// passes on as an AnswerRefused with the file's wording. Answers the answers, the ticked
// dependencies in the page-3 list's order and spelling.
PackageAnswers JudgeAnswers(AnswersFile file, const AnswersJudgement& judgement);

}  // namespace glimforge
